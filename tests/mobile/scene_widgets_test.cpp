/*
 * Runs small scene components in live scenes: the post-processing switch, the contact sensor, the
 * link buttons, the wand's rest, the camera followers and the billboards. The first group uses the
 * touch fixture with its player rig, while Followers starts without a camera of its own making, so
 * that a test decides when one appears. Tests change the scene, let frames or seconds pass, and
 * then read back playing sounds, log lines, captions, positions and angles.
 */
#include "mobile/widgets/scene_widgets.h"

#include "engine/audio/audio_source.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "foundation/audio/localized_audio.h"
#include "foundation/audio/sounds.h"
#include "foundation/scene_service/scene_service.h"
#include "foundation/settings/environment.h"
#include "items/scanner/scanner_view.h"
#include "mobile/setup/platform_switches.h"
#include "scenes/items/hand_tools.h"
#include "scenes/player/touch_items.h"
#include "support/app_services_fakes.h"
#include "touch_play_test.h"

namespace velmora::mobile {
namespace {

class SceneWidgets : public TouchPlayTest {
protected:
    // The sensor's audioSource is a sound component that holds the engine's source; the inner one
    // tells whether it is playing.
    static bool IsSounding(const ColliderSensorSoundHapticPlayer& sensor) {
        return sensor.audioSource->audioSource->IsPlaying();
    }
    /// Long enough for any sound of the sensor to have ended.
    void Quiet() { Advance(3s); }
};

TEST_F(SceneWidgets, TheCornersDarkenOnlyAtTheirQualityLevel) {
    for (const int level : {0, 1, 2}) {
        // The level is set before the new camera gets its first frame, and each pass makes a fresh
        // camera, so no earlier choice carries over.
        Screen::SetQualityLevel(level);
        auto& camera = Object::Create("Camera").Add<Camera>();
        camera.GetObject().Add<EnablePostProcessingOnQualityLevel>().qualityLevel = 2;
        Step();
        EXPECT_EQ(camera.postProcessing, level == 2) << level;
    }
}

TEST_F(SceneWidgets, AContactSensorSoundsForItsTagOncePerEnablingUnlessToldOtherwise) {
    auto& sensor = Object::Create("Sensor").Add<ColliderSensorSoundHapticPlayer>();
    sensor.GetObject().Add<BoxCollider>(Vec3(0.2f)).AsTrigger();
    sensor.tag = "Stamp";
    sensor.audioSource = foundation::AddSound(sensor.GetObject(), "fx/wand_off");
    auto& stamp = Grabbable({0, 0, 1}, "Stamp");
    auto& toy = Grabbable({0, 0, -1}, "Toy");
    Step();
    // Puts the thing on the sensor, notes after three frames whether it sounds, then takes it a
    // unit away and waits for silence. Every visit thus begins with a new contact and no sound
    // left from the last.
    const auto visit = [&](GrabInteractable& thing) {
        thing.GetObject().SetPosition({});
        Step(3);
        const bool sounded = IsSounding(sensor);
        thing.GetObject().SetPosition({0, 0, 1});
        Quiet();
        return sounded;
    };

    // The toy goes first, while the sensor's one sound is still unspent, so its silence is due to
    // the tag alone.
    EXPECT_FALSE(visit(toy));
    EXPECT_TRUE(visit(stamp));
    // The first stamp visit used up the single sound of this enabling.
    EXPECT_FALSE(visit(stamp));

    sensor.SetEnabled(false);
    EXPECT_FALSE(visit(stamp));
    sensor.SetEnabled(true);
    EXPECT_TRUE(visit(stamp));

    sensor.reproduceOnlyOnce = false;
    // Switching off and on renews the sound in any case, so it is the second of the two visits
    // below that shows the effect of reproduceOnlyOnce.
    sensor.SetEnabled(false);
    sensor.SetEnabled(true);
    EXPECT_TRUE(visit(stamp));
    EXPECT_TRUE(visit(stamp));
}

TEST_F(SceneWidgets, ALinkButtonWithoutCaptionOpensItsServedAddressOnceASecond) {
    RemoteValues remote;
    remote.Set("poster_link", "https://vantrel.invalid/poster");
    auto& poster = Object::Create("Screen").Add<ui::Canvas>().GetObject().AddChild("Poster");
    ui::Rect::Of(poster);
    auto& link = poster.Add<NoTextRemoteConfigLinkButton>();
    link.buttonLinkRemoteConfigId = "poster_link";
    link.button = poster.Add<ui::Button>().Sized(100, 100);
    Step();
    const auto opened = [this] {
        return std::ranges::count(Logged(LogType::Log), std::string("Opening https://vantrel.invalid/poster"));
    };
    // The waits add up, so the clicks fall at 0, 500 and 1200 ms. The second comes within a second
    // of the first and opens nothing. The third opens again although it is only 700 ms after the
    // second, so a refused click does not restart the wait.
    for (const Seconds after : {0ms, 500ms, 700ms}) {
        Advance(after);
        link.button->Click();
    }
    EXPECT_EQ(opened(), 2);
}

TEST_F(SceneWidgets, APhoneLinkButtonKeepsItsOwnCaptionUnlessOneIsServed) {
    RemoteValues remote;
    remote.Set("served_caption", "Terminal news");
    const auto button = [](const std::string& captionKey) -> RemoteConfigLinkButton& {
        auto& object = Object::Create("Screen").Add<ui::Canvas>().GetObject().AddChild("Link");
        ui::Rect::Of(object);
        auto& link = object.Add<RemoteConfigLinkButton>();
        link.buttonTextRemoteConfigId = captionKey;
        link.buttonText = object.Add<ui::Text>("Poster");
        link.buttonInteractable = object.Add<ui::Button>().Sized(100, 100);
        return link;
    };
    auto& served = button("served_caption");
    // No value is set for this key, so the caption given to the text component, "Poster", must
    // remain.
    auto& unserved = button("missing_caption");
    Step();
    EXPECT_EQ(served.buttonText->GetText(), "Terminal news");
    EXPECT_EQ(unserved.buttonText->GetText(), "Poster");
}

TEST_F(SceneWidgets, TheWandIsHeardComingHomeButNotLyingThereAtTheStart) {
    auto& booth = Object::Create("Booth").SetPosition(Booth);
    auto& wand = scenes::BuildWand(booth.AddChild("Wand").SetLocalPose(layout::Wand.ToPose()));
    scenes::AddWandRest(booth, wand);
    // The wand touches its rest from the first frame on; this contact must pass without a sound.
    Step(3);
    const auto& sensor = *booth.Find("Wand rest")->Get<ColliderSensorSoundHapticPlayer>();
    EXPECT_FALSE(IsSounding(sensor));

    Object& tool = wand.GetObject();
    const Pose home = tool.GetPose();
    // Two rounds, because the rest has to sound at each return and not just once per enabling.
    for (int sweep = 0; sweep < 2; ++sweep) {
        rig.primaryHand.Grab(*wand.grabInteractable);
        tool.SetPosition(home.position + Vec3(0, 0.5f, 0));
        Step(3);
        // Let go before it is put back, so that the hand no longer holds the wand when it reaches
        // the rest.
        rig.primaryHand.ReleaseGrabbedObject();
        tool.SetPose(home);
        Step(3);
        EXPECT_TRUE(IsSounding(sensor)) << sweep;
        Quiet();
    }
}

/// A camera at eye height that the test turns and moves, and an object that follows it.
class Followers : public GameTest {
protected:
    static constexpr Vec3 Eye{0, 1.6f, 0};

    Object& AddCamera() {
        lens = &Object::Create("Camera").SetPosition(Eye);
        lens->Add<Camera>();
        return *lens;
    }
    void Turn(float yaw) { lens->SetRotation(Euler(0, yaw, 0)); }
    /// How far the object stands off the line of the view, in degrees about the camera.
    float OffTheView() const {
        Vec3 towards = follower.Position() - lens->Position();
        Vec3 forward = lens->Forward();
        // Height is dropped from both directions, so only the turn about the vertical counts. A
        // follower straight ahead on z, with the camera turned by 20, stands 20 degrees off.
        towards.y = forward.y = 0;
        return Angle(towards, forward);
    }

    // Null until AddCamera is called, and Turn and OffTheView use it unchecked, so AddCamera comes
    // first. It also has to be called again once the camera has been destroyed.
    Object* lens = nullptr;
    Object& follower = Object::Create("Follower");
};

TEST_F(Followers, AConeFollowerStaysForSmallTurnsAndGlidesBackAfterLargeOnes) {
    AddCamera();
    follower.With([](Object& object) {
        auto& follow = object.Add<CameraConeFollow>();
        follow.maxAngle = 30;
        follow.forwardOffset = 2;
        follow.speed = 3;
    });
    Step();
    // The first frame puts the follower in place at once, forwardOffset = 2 ahead of the eye,
    // without a glide.
    EXPECT_LT(glm::distance(follower.Position(), Eye + Vec3(0, 0, 2)), 1e-4f);

    // 20 degrees is inside maxAngle = 30, so even a full second moves nothing.
    Turn(20);
    Advance(1s);
    EXPECT_LT(glm::distance(follower.Position(), Eye + Vec3(0, 0, 2)), 1e-4f);

    // Now 70 degrees off and outside the cone. After one frame the angle must be below 70 but
    // still above 5, which tells a glide from a jump.
    Turn(70);
    Step();
    const float early = OffTheView();
    EXPECT_GT(early, 5);
    EXPECT_LT(early, 70);
    Advance(3s);
    EXPECT_LE(OffTheView(), 5);
    // Within the small cone the glide has ended: it is not dragged the rest of the way.
    const Vec3 settled = follower.Position();
    Advance(1s);
    EXPECT_EQ(follower.Position(), settled);
    EXPECT_NEAR(follower.Position().y, Eye.y, 1e-4f);

    // In a pause it is put straight back in front.
    Time::SetScale(0);
    Turn(160);
    Step();
    // Time stands still here, so a glide that depends on elapsed time could not get there; a
    // single frame has to place it.
    EXPECT_LT(OffTheView(), 0.01f);
    Time::SetScale(1);

    // A turn across the back of the circle is followed the short way round, not by swinging the long way.
    Turn(280);
    Step();
    const float before = Angle(follower.Forward(), lens->Forward());
    Step();
    EXPECT_LT(Angle(follower.Forward(), lens->Forward()), before);
    Advance(3s);
    EXPECT_LE(OffTheView(), 5);
}

TEST_F(Followers, ASmoothFollowerWaitsForACameraSnapsToItAMomentAndThenTrails) {
    follower.With([](Object& object) { object.Add<CameraFollow>().recenterOnLoadScene = true; });
    const CameraFollow& follow = *follower.Get<CameraFollow>();
    Advance(1s);
    // With no camera in the scene the follower stays at the origin.
    EXPECT_EQ(follower.Position(), Vec3(0));

    AddCamera();
    Turn(90);
    Step();
    const auto apart = [&] { return glm::distance(follower.Position(), follow.GetTargetPosition()); };
    // A yaw of 90 turns forward to +x, so the target lies 2 units along x from the eye.
    EXPECT_LT(glm::distance(follow.GetTargetPosition(), Eye + Vec3(2, 0, 0)), 1e-4f);
    EXPECT_LT(apart(), 1e-4f);
    // While it is placed it keeps to the camera exactly.
    lens->SetPosition(Eye + Vec3(0, 0, 1));
    Step();
    EXPECT_LT(apart(), 1e-4f);

    // After this second the placing is over. The same kind of move, now 2 units, leaves the
    // follower more than 1 unit behind after a frame, and it closes the gap only with time.
    Advance(1s);
    lens->SetPosition(Eye + Vec3(0, 0, 3));
    Step();
    EXPECT_GT(apart(), 1);
    Advance(3s);
    EXPECT_LT(apart(), 0.01f);
    EXPECT_LT(Angle(follower.Rotation(), lens->Rotation()), 0.01f);

    // A scene that finishes loading places it anew.
    lens->SetPosition(Eye);
    // With recenterOnLoadScene set, this event starts the placing again: the 3 units that the
    // camera has just moved are made up within one frame.
    foundation::NimbelSceneManagerProvider::GetOnFinishLoadingScene().OnNext("Main");
    Step();
    EXPECT_LT(apart(), 1e-4f);
}

TEST_F(Followers, BillboardsTurnAsTheCameraOrTowardsItAboutTheirFreeAxesOnly) {
    AddCamera();
    lens->SetRotation(Euler(20, 90, 0));
    // The tag carries the component type as a value, so one lambda can build either kind of
    // billboard. Each label starts at a yaw of 45, which makes one that has not turned easy to
    // tell.
    const auto billboard = [](auto tag, Vec3 position, bool freezeX, bool freezeY, bool freezeZ) -> Object& {
        using Kind = typename decltype(tag)::type;
        auto& object = Object::Create("Label").SetPosition(position).SetRotation(Euler(0, 45, 0));
        auto& turning = object.Add<Kind>();
        turning.freezeXAxis = freezeX;
        turning.freezeYAxis = freezeY;
        turning.freezeZAxis = freezeZ;
        return object;
    };
    Object& label = billboard(std::type_identity<BillboardElement>(), {3, 2, 0}, false, false, false);
    Object& still = billboard(std::type_identity<BillboardElement>(), {3, 2, 1}, true, true, true);
    // Below the eye and ahead of it: the card faces up along the line, the upright one only turns.
    const Vec3 below = Eye + Vec3(0, -1, 2);
    Object& card = billboard(std::type_identity<BillboardPlayerPosition>(), below, false, false, false);
    Object& upright = billboard(std::type_identity<BillboardPlayerPosition>(), below, true, false, true);
    Step();

    // This kind copies the camera's rotation, its pitch of 20 included, wherever the label stands.
    EXPECT_LT(Angle(label.Rotation(), lens->Rotation()), 0.01f);
    EXPECT_LT(Angle(still.Rotation(), Euler(0, 45, 0)), 0.01f);
    EXPECT_LT(Angle(card.Forward(), Normalized(below - Eye)), 0.01f);
    // Only the Y axis is free, so the drop of 1 unit is ignored and the yaw goes from 45 to 0,
    // straight along z.
    EXPECT_LT(Angle(upright.Forward(), axis::Forward), 0.01f);

    // The camera is taken once: with it gone, a new one turns nothing.
    lens->Destroy();
    AddCamera().SetRotation(Euler(0, -90, 0));
    Step();
    // The label keeps the old camera's rotation although the new one looks the opposite way.
    EXPECT_LT(Angle(label.Rotation(), Euler(20, 90, 0)), 0.01f);
}

}  // namespace
}  // namespace velmora::mobile
