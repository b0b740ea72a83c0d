/*
 * Checks interface widgets, picture downloads, animation waits, triggers, camera shots and the
 * headset features. The fixture brings a small animation library and a canvas, and the headset
 * tests use the same one. Most tests build an object, start recording a stream, advance the time
 * and compare how much has arrived by then, so the recording must begin before the event it waits
 * for. Where engine state is static, such as the time scale or the device settings, tests change
 * it directly and read the effect back.
 */
#include "foundation/utils/widgets.h"

#include <bit>

#include "engine/animation/animation_library.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/net/http_transport.h"
#include "engine/physics/contacts.h"
#include "engine/render/screen.h"
#include "foundation/headset/headset_set_up.h"
#include "foundation/headset/headset_users.h"
#include "foundation/headset/oculus_platform.h"
#include "foundation/headset/oculus_store.h"
#include "foundation/headset/vignette_controller.h"
#include "foundation/headset/vr_hands.h"
#include "foundation/headset/xr.h"
#include "foundation/layers.h"
#include "foundation/palette.h"
#include "foundation/streams/animation_streams.h"
#include "foundation/utils/load_sprite_from_url.h"
#include "scenes/kit/kit.h"
#include "server/rest/exchange.h"
#include "server/server.h"
#include "support/game_test.h"
#include "support/offscreen_window.h"

namespace velmora::foundation {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class Widgets : public GameTest {
protected:
    Animator& AddAnimator(Object& object) { return object.Add<Animator>(library.Controller("door")); }

    // The door has one clip, a turn by 90 degrees within one second, and two states. "Shut" plays
    // nothing, and the trigger "open" leads to "Open". The one second is what the animation tests
    // below measure against.
    AnimationLibrary library{ParseOutline("door.anim", R"(
clip open 1
  0 . 0 0 0
  1 . 0 90 0
controller door
  layer Leaf fade 0
    state Shut none
    state Open open on open
)")};
    ui::Canvas& screen = scenes::kit::Screen(Scenes::Active(), "Screen");
};

TEST_F(Widgets, AThrottledButtonReopensInAPause) {
    auto& button = scenes::kit::IconButton(screen, "close");
    const auto& clicks = Record(OnClickThrottleFirst(button));
    // With the time scale at 0 the game clock stands still, so the button can reopen only on a
    // clock that ignores the pause.
    Time::SetScale(0);
    for (int i = 0; i < 3; ++i) {
        button.Click();
        Advance(600ms);
    }
    // The clicks come at 0, 600 and 1200 ms. The second falls into the closed time after the first
    // and is swallowed, the third comes after it has ended.
    EXPECT_THAT(clicks, SizeIs(2));
}

TEST_F(Widgets, TheBuildsPipelineIdIsShownAsTheBuildWroteIt) {
    const auto idIn = [](std::string_view info) { return PipelineIdIn(ContentNode(Json::Parse(info), "info")); };
    EXPECT_EQ(idIn(R"({"pipelineId": "118"})"), "118");
    // The id may be written as a text or as a number, and both give the same characters. A missing
    // one gives an empty text, not an error.
    EXPECT_EQ(idIn(R"({"pipelineId": 118})"), "118");
    EXPECT_EQ(idIn(R"({"branch": "main"})"), "");

    auto& shown = scenes::kit::Label(screen, "");
    auto& info = Object::Create("Info").Add<ProjectInfo>();
    info.projectInfoText = shown;
    Step();
    EXPECT_THAT(shown.GetText(), ::testing::HasSubstr("\n Pipeline Id: 1\n\n"));
}

TEST_F(Widgets, TheCounterWarnsAsTheTextNearsItsLimit) {
    auto& field = scenes::kit::TextField(screen, "Name", "common.ok");
    auto& text = scenes::kit::Text(screen);
    field.maxCharacters = 20;
    auto& counter = field.GetObject().Add<GlyCharCounter>();
    counter.counter = text;
    // The colours change by the distance to the limit of 20: 17 is still normal, 18 is near and 20
    // is at the limit.
    for (const auto& [length, color] :
         {std::pair(17, counter.normalColor), {18, counter.nearLimitColor}, {20, counter.atLimitColor}}) {
        field.SetText(std::string(length, 'x'));
        EXPECT_EQ(text.GetText(), fmt::format("{}/20", length));
        EXPECT_EQ(text.color, color);
    }
    // Counted as the player sees them, as the field's limit counts: an emoji, a flag or an accented letter is one.
    const std::string nineteen(19, 'x');
    // The last one is three code points, two faces and a joiner, and takes 11 bytes in UTF-8, yet
    // it fills just the twentieth place. Counted in bytes or code points it would go over the
    // limit.
    for (const auto& last : {"\U0001F600", "\U0001F1EB\U0001F1F7", "e\u0301", "\U0001F468\u200D\U0001F467"}) {
        field.SetText(nineteen + last);
        // The field must not have cut the text either, so its limit counts in the same way as the
        // counter.
        EXPECT_EQ(field.GetText(), nineteen + last);
        EXPECT_EQ(text.GetText(), "20/20") << last;
        EXPECT_EQ(text.color, counter.atLimitColor);
    }
    field.SetText("");
    EXPECT_FALSE(text.GetObject().IsActive());

    // A field without a limit takes any length, and its counter shows the count alone.
    field.maxCharacters = 0;
    // Well above the earlier limit of 20, so a limit still in force would show in the count or the
    // colour.
    field.SetText(std::string(70, 'x'));
    EXPECT_EQ(text.GetText(), "70");
    EXPECT_EQ(text.color, counter.normalColor);
}

TEST_F(Widgets, APictureIsFetchedOnlyFromTheWeb) {
    LoadSpriteFromUrl().LoadAt("file:///etc/passwd").Subscribe(subscriptions);
    Step(2);
    // The address of a local file ends in the error of a failed download. Only the beginning of
    // the message is fixed here.
    EXPECT_THAT(TakeExceptions(), ElementsAre(::testing::HasSubstr("Error downloading texture: ")));
}

TEST_F(Widgets, OnlyAFailedRequestIsAFailedDownload) {
    // Declared before the server, so the directory is removed only after the server has gone.
    TemporaryDirectory serverData;
    server::Server server{{.dataDirectory = serverData.Path(), .intercept = [](const server::Request& request) {
                               // This answer succeeds but holds plain words, so the request is
                               // fine and only the decoding can fail. Other paths get a 404.
                               if (request.path == "/words.png") return server::Response{.body = "no picture"};
                               return server::Response{server::Status::NotFound, "gone"};
                           }}};
    for (const auto& [path, error] : {std::pair("/missing.png", "Error downloading texture: HTTP 404"),
                                      {"/words.png", "The answer is no picture"}}) {
        LoadSpriteFromUrl().LoadAt(server.Url() + path).Subscribe(subscriptions);
        // The answers come from a real request, so the loop waits for them and then steps a frame
        // to have them delivered, until nothing is on its way.
        while (net::HttpTransport::Get().IsBusy()) {
            net::HttpTransport::Get().WaitForAnswers();
            Step();
        }
        EXPECT_THAT(TakeExceptions(), ElementsAre(std::string("Velmora.Exception: ") + error)) << path;
    }
}

TEST_F(Widgets, AnimatorWaitsEndWithTheirState) {
    auto& animator = AddAnimator(Object::Create("Door"));
    // Both waits begin while the door is still shut, so they must first wait for the state to be
    // entered and must not take its absence for an end.
    const auto& played = Record(WaitUntilAnimationIsPlayedObservable(animator, {"Open"}));
    const auto& ended = Record(WaitUntilAnimationEndsObservable(animator, {"Open"}));
    // This sets the trigger that the two waits above depend on, and it is done at half of the
    // clip.
    const auto& half = Record(SetTriggerAndAwaitCompletion(animator, "open", 0.5f, "Open"));
    const auto counts = [&] { return std::vector{played.size(), half.size(), ended.size()}; };
    Advance(400ms);
    // The clip lasts one second. At 400 ms the state is playing, at 800 ms the half is passed, and
    // at 1200 ms the clip has ended.
    EXPECT_THAT(counts(), ElementsAre(1, 0, 0));
    Advance(400ms);
    EXPECT_THAT(counts(), ElementsAre(1, 1, 0));
    Advance(400ms);
    EXPECT_THAT(counts(), ElementsAre(1, 1, 1));
}

/// A wait for a state ends on the first update that reaches the share, starts the clip over, or leaves the state.
TEST_F(Widgets, AStateWaitEndsWhenItsStateCompletesLoopsOrChanges) {
    struct Update {
        std::string state;
        float time;
    };
    struct Case {
        std::string name;
        std::vector<Update> updates;
        /// The update that ends the wait, none when -1.
        int end;
    };
    const std::vector<Case> cases{
        {"completed", {{"Open", 0.2f}, {"Open", 0.5f}, {"Open", 0.91f}}, 2},
        {"looped", {{"Open", 0.2f}, {"Open", 0.6f}, {"Open", 0.1f}}, 2},
        {"changed", {{"Open", 0.2f}, {"Open", 0.3f}, {"Shut", 0.3f}}, 2},
        {"short of it", {{"Open", 0.2f}, {"Open", 0.5f}, {"Open", 0.6f}, {"Open", 0.89f}}, -1},
        {"entered late", {{"Shut", 0.0f}, {"Open", 0.2f}, {"Open", 0.4f}}, -1},
    };
    for (const auto& [name, updates, end] : cases) {
        auto& animator = AddAnimator(Object::Create("Door"));
        // At speed 0 the clip never moves by itself, so the state and time are exactly those given
        // to Play.
        animator.speed = 0;
        const auto& ended = Record(OnStateComplete(animator, "Open", 0.9f));
        std::vector<std::size_t> counts;
        for (const auto& [state, time] : updates) {
            animator.Play(state, 0, time);
            Step();
            counts.push_back(ended.size());
        }
        std::vector<std::size_t> expected(updates.size(), 0);
        // The count must be 0 before the ending update and stay 1 from it on, so the wait neither
        // ends early nor reports twice. For an end of 2 in three updates that is 0, 0, 1.
        if (end >= 0) std::fill(expected.begin() + end, expected.end(), 1);
        EXPECT_EQ(counts, expected) << name;
        animator.GetObject().Destroy();
        Step();
    }
}

TEST_F(Widgets, AClipWaitEndsAtOnceWithoutTheClipAndEmptyWithoutThePlayer) {
    auto& player = Object::Create("Door").Add<ClipPlayer>();
    player.clips = {library.Clip("open")};
    // There is no clip of that name, and the wait answers at once, so a chain built on it does not
    // get stuck.
    EXPECT_THAT(Record(PlayAsObservable(player, "dance")), SizeIs(1));
    // Two plays of the one-second clip in a row, with one value for each. The 2200 ms leave room
    // for both.
    const auto& whole = Record(PlayAsObservable(player, "open").Concat(PlayAndWaitToFinish(player)));
    Advance(2200ms);
    EXPECT_THAT(whole, SizeIs(2));

    // The two numbers tell three outcomes apart: 1 for a finished clip, 0 for a stream that
    // completed without a value, and an empty list for one that never completed.
    const auto& cutShort = Record(PlayAsObservable(player, "open").Select([] { return 1; }).DefaultIfEmpty(0));
    player.GetObject().Destroy();
    Step();
    EXPECT_THAT(cutShort, ElementsAre(0));
}

TEST_F(Widgets, TriggersTellTheirAnimatorAndThePlatform) {
    auto& area = Object::Create("Area", [this](Object& object) {
        object.Add<BoxCollider>(Vec3(1)).AsTrigger();
        object.Add<PresenceAreaTrigger>();
        auto& setter = object.Add<SetAnimatorBoolOnTriggerEnter>();
        setter.animator = AddAnimator(object);
        setter.parameterName = "occupied";
    });
    auto& player = Object::Create("Player").AddTag(std::string(tags::Player));
    player.Add<SphereCollider>(0.2f).AsTrigger();
    // Contacts are found by the physics while frames pass, so the trigger is not checked right
    // after the player is placed.
    Step(3);
    EXPECT_TRUE(area.Get<Animator>()->GetBool("occupied"));
    EXPECT_THAT(Logged(LogType::Log), Contains("Fake oculus - set group presence - none"));
    // Five units away the small sphere no longer touches the box, so the area has to report the
    // exit.
    player.SetPosition({5, 0, 0});
    Step(3);
    EXPECT_FALSE(area.Get<Animator>()->GetBool("occupied"));
}

TEST_F(Widgets, ATriggerIsFiredEachIntervalWhileItsObjectIsEnabled) {
    auto& object = Object::Create("Plant");
    auto& animator = AddAnimator(object);
    auto& ticker = object.Add<SetAnimatorTriggerInterval>();
    ticker.animator = animator;
    ticker.parameterName = "rustle";
    ticker.interval = 2s;
    // Enabled again, so that the interval set above counts.
    ticker.SetEnabled(false);
    ticker.SetEnabled(true);

    int fired = 0;
    const auto count = [&](Seconds duration) {
        // The end is fixed before the first frame. Resetting the trigger after each frame lets one
        // firing count once.
        for (const auto end = Time::Now() + duration; Time::Now() < end;) {
            Step();
            if (animator.IsTriggerSet("rustle")) ++fired;
            animator.ResetTrigger("rustle");
        }
        return std::exchange(fired, 0);
    };
    EXPECT_EQ(count(1900ms), 0);
    // Together with the 1900 ms before, the time reaches 5800 ms, which contains the ticks at 2000
    // and 4000.
    EXPECT_EQ(count(3900ms), 2);
    object.SetActive(false);
    EXPECT_EQ(count(5s), 0);
    object.SetActive(true);
    // The wait starts anew when the object comes back: nothing at 1900 ms, one tick by 2100 ms.
    EXPECT_EQ(count(1900ms), 0);
    EXPECT_EQ(count(200ms), 1);
    // A tick after this would fire the trigger of an animator that is gone, which throws.
    object.Destroy();
    Advance(5s);
}

TEST_F(Widgets, AShotIsACopyThatLaterDrawingLeavesAloneAndCanBeSaved) {
    // Declared first, the window outlives the pictures that the test holds in its own variables.
    const OffscreenWindow window(320, 180);
    auto& camera = Object::Create("Studio").Add<Camera>();
    camera.background = Background::Color;
    camera.backgroundColor = palette::Sky;
    camera.target = std::make_shared<RenderTexture>(32, 16);
    auto& shot = camera.GetObject().Add<RenderTextureToSprite>();
    shot.renderCamera = camera;
    shot.renderTexture = camera.target;

    camera.Render();
    // Taken before the colour changes. A picture that merely pointed at the camera's target would
    // turn yellow with the next drawing.
    const auto sky = shot.CaptureSprite();
    camera.backgroundColor = palette::Yellow;
    camera.Render();
    const auto sun = ToTexture2D(*camera.target);
    camera.Render();
    const auto shows = [](const Texture& picture, Color color) {
        // Signed numbers keep a difference below zero from wrapping round before its absolute
        // value is taken. The largest gap of the four channels decides.
        const glm::ivec4 gap = glm::abs(glm::ivec4(picture.ReadPixels().At(4, 4)) - glm::ivec4(ToPixel(color)));
        return std::max({gap.r, gap.g, gap.b, gap.a}) <= 24;
    };
    ASSERT_EQ(sky->Width(), 32);
    ASSERT_EQ(sky->Height(), 16);
    EXPECT_TRUE(shows(*sky, palette::Sky));
    EXPECT_TRUE(shows(*sun, palette::Yellow));

    TemporaryDirectory folder;
    const auto file = folder.Path() / "shot.png";
    // A file is already there, so the saving has to replace it and not give up or append to it.
    WriteFileAtomically(file, "an older picture");
    shot.SaveToPNG(file);
    const auto saved = Image::Decode(ReadFile(file).value_or(""));
    // The picture is dereferenced below, so the test must stop here if the file was missing or
    // could not be decoded.
    ASSERT_TRUE(saved);
    EXPECT_TRUE(shows(Texture(*saved), palette::Yellow));
    EXPECT_THAT(Logged(LogType::Log), Contains("Saved to " + file.string()));
}

using Headset = Widgets;

TEST_F(Headset, EachControlCurlsItsOwnFingersAndAHandHidesWhileItHolds) {
    auto& object = Object::Create("Hand", [this](Object& root) {
        auto& hand = root.Add<Hand>();
        // The reference is what links the hand to the other components on the object, while the
        // ray and the fingers are given theirs directly.
        root.Add<InteractorReference>().nearFarInteractor = hand;
        root.Add<SkinnedMeshRenderer>();
        root.Add<HandVisibilityToggle>();
        auto& fingers = root.Add<HandAnimator>();
        fingers.controllerActionGrip = hand.grip;
        fingers.controllerActionTrigger = hand.trigger;
        fingers.handAnimator = AddAnimator(root);
        auto& ray = root.Add<HideWhileGrabbingNear>();
        ray.interactor = hand;
        ray.target = root.AddChild("Ray");
    });
    const auto hand = object.Get<Hand>();
    hand->trigger.Set(1);
    hand->grip.Set(1);
    EXPECT_EQ(object.Get<Animator>()->GetFloat("Ring"), 1);
    hand->grip.Set(0);
    // The ring finger follows the grip alone. The trigger is still held, so the index finger stays
    // curled.
    EXPECT_EQ(object.Get<Animator>()->GetFloat("Ring"), 0);
    EXPECT_EQ(object.Get<Animator>()->GetFloat("Index"), 1);

    // Holding something hides both the hand's own renderer and its ray, and letting go brings both
    // back. The object itself stays active throughout.
    hand->Select(Object::Create("Lever").Add<PressInteractable>());
    Step();
    EXPECT_FALSE(object.Get<Renderer>()->IsEnabled());
    EXPECT_FALSE(object.Find("Ray")->IsActiveSelf());
    hand->ReleaseAll();
    Step();
    EXPECT_TRUE(object.Get<Renderer>()->IsEnabled());
    EXPECT_TRUE(object.Find("Ray")->IsActiveSelf());
}

TEST_F(Headset, TheVignetteReopensAfterABlackout) {
    auto& controller = Object::Create("Eyes").Add<VignetteController>();
    Step();
    for (const auto& [state, aperture] :
         {std::pair(VignetteState::BLACKOUT, 0.0f), {VignetteState::TURN_ON, 0.6f}, {VignetteState::TURN_OFF, 1.0f}}) {
        VignetteProvider::OnVignetteEvent().OnNext({state});
        Advance(1s);
        EXPECT_FLOAT_EQ(controller.GetObject().Get<Vignette>()->Aperture(), aperture);
    }
}

TEST_F(Headset, TheStorePageIsAnIntentOrAWarning) {
    const auto& intents = Record(Xr::Get().activityStarted);
    OculusStore::OpenProductPage("42");
    // With no package left that could be launched, the second call starts nothing and leaves a
    // warning.
    Xr::Get().launchablePackages.clear();
    OculusStore::OpenProductPage();
    // Stops the test before the first intent is read when there is none.
    ASSERT_THAT(intents, SizeIs(1));
    EXPECT_EQ(intents[0].extras.at("uri"), "/item/42");
    EXPECT_THAT(Logged(LogType::Warning), SizeIs(1));
}

TEST_F(Headset, OnlyTheMadeUpPlayerEverAnswers) {
    OculusLoggedInUserService real(OculusPlatformProvider::OculusPlatformService());
    // The real service gives no credential here, whereas the made-up one answers as soon as it is
    // subscribed to.
    EXPECT_THAT(Record(real.GetUserCredential()), IsEmpty());
    EXPECT_THAT(Record(FakeLoggedInUserService().GetUserCredential()).at(0).userId,
                ::testing::StartsWith("EditorUserId"));
}

TEST_F(Headset, TheMadeUpPlayerIsDrawnOnceAndKeptForLaterRuns) {
    const auto first = Record(FakeLoggedInUserService().GetUserCredential()).at(0);
    EXPECT_NE(Preferences::GetInt("EditorUser.SubGuid"), 0);
    EXPECT_EQ(first.userId, fmt::format("EditorUserId{}", first.appUserId));
    // A second service object has no memory of the first, so the same player can only come from
    // the stored number.
    EXPECT_EQ(Record(FakeLoggedInUserService().GetUserCredential()).at(0), first);

    // A number beyond the signed ones comes back whole.
    Preferences::SetInt("EditorUser.SubGuid", std::bit_cast<int>(4'000'000'000u));
    const auto kept = Record(FakeLoggedInUserService().GetUserCredential()).at(0);
    EXPECT_EQ(kept.userId, "EditorUserId4000000000");
    EXPECT_EQ(kept.displayName, "EditorDisplayName 4000000000");
    EXPECT_EQ(kept.appUserId, 4'000'000'000u);
}

TEST_F(Headset, TheSetUpFoveatesALoneDisplayAndTheAchievementsOnlyLog) {
    const auto lone = std::make_shared<XrDisplay>();
    Xr::Get().displays = {lone};
    Object::Create("Eyes").Add<FoveationStarter>();
    Step();
    EXPECT_EQ(lone->foveatedRenderingLevel, 1);
    Xr::Get().displays.push_back(std::make_shared<XrDisplay>());
    Object::Create("Other eyes").Add<FoveationStarter>();
    Step();
    // With two displays the starter leaves them alone. The new one is checked, because the first
    // already has its level from before.
    EXPECT_EQ(Xr::Get().displays.back()->foveatedRenderingLevel, 0);

    // The quality level is static and the set-up overwrites it, so it is kept here and put back
    // below.
    const int quality = Screen::QualityLevel();
    OculusSetUpRuntime::SetUpOculus();
    EXPECT_FALSE(Device::Get().verticalSync);
    EXPECT_EQ(Device::Get().targetFrameRate, 90);
    EXPECT_EQ(Screen::QualityLevel(), 1);
    Screen::SetQualityLevel(quality);

    OculusPlatformProvider::UnlockAchievement("first_shift").Execute();
    EXPECT_THAT(Logged(LogType::Log), Contains("Unlock achievement first_shift"));
    // Asked directly, the service gives no value, so a caller must not wait for one.
    EXPECT_THAT(Record(OculusPlatformProvider::OculusAchievementService()->UnlockAchievement("first_shift")),
                IsEmpty());
}

}  // namespace
}  // namespace velmora::foundation
