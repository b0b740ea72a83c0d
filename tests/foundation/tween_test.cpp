/*
 * Checks how pausing stops time and the render surface, and how tweens drive numbers, transforms,
 * images and materials over the frames. Exact comparisons are used where frames of 250 ms hit the
 * curve at known points, and tolerances where the frame length decides the value. Components are
 * mostly filled in inside the Create callback, so that they start with their settings in place.
 * The material tests also keep hold of the material they began with, to tell a change to a shared
 * one from a change to a copy.
 */
#include "engine/ui/image.h"
#include "foundation/pause/pause_runtime.h"
#include "foundation/pause/surface_guard.h"
#include "foundation/tween/material_tweeners.h"
#include "foundation/tween/tweeners.h"
#include "support/game_test.h"

namespace velmora::foundation {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Pausing : public GameTest {
protected:
    // The stream is kept in the fixture's subscriptions, so the notifier goes on listening for the
    // whole test.
    Pausing() { Object::Create("Runner").Add<VRPauseNotifierRuntime>().Initialize().Subscribe(subscriptions); }

    static void Pause(bool paused) { VRPauseNotifierProvider::GetOnPauseAction()->Execute(paused, PauseReason::Error); }
};

TEST_F(Pausing, TimeStopsAFrameLaterAndUntilTheLastReasonIsGone) {
    Pause(true);
    // Losing the focus is a second reason to pause, beside the one given through the action.
    Lifecycle::Get().focusChanged.OnNext(false);
    EXPECT_EQ(Time::Scale(), 1);
    Step();
    Pause(false);
    Step();
    // The first reason was withdrawn, but the lost focus still holds the time at 0.
    EXPECT_EQ(Time::Scale(), 0);
    Lifecycle::Get().focusChanged.OnNext(true);
    Step();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Pausing, TheGateDeliversTheLatestValueTwoFramesAfterTheResume) {
    const Subject<int> updates;
    const auto& shown = Record(SurfaceSafe(updates));
    Pause(true);
    Step();
    // This source gives its value and completes while the surface is invalid, so the value is
    // dropped and not delivered after the resume. The open stream above keeps its latest one.
    const auto& lost = Record(SurfaceSafe(rx::Return(1)));
    const auto& waited = Record(SurfaceGuard::WhenValid());
    for (const int value : {1, 2, 3}) updates.OnNext(value);
    Pause(false);
    Step();
    // One frame after the resume is too early: the gate is still shut, and the values 1 and 2 have
    // been replaced by 3 in the meantime.
    EXPECT_THAT(shown, IsEmpty());
    Step();
    EXPECT_THAT(shown, ElementsAre(3));
    EXPECT_TRUE(lost.empty() && waited.size() == 1);
}

using Tweens = GameTest;

TEST_F(Tweens, EmitEachFrameFromTheNextAndEndExactly) {
    const auto& eased = Record(RxTween::Make(0.0f, 64.0f, 1s, easing::InCubic));
    const auto& instant = Record(RxTween::Make(1.0f, 2.0f, 0s));
    for (int i = 0; i < 5; ++i) world.Step(250ms);
    // At a quarter of the way the cube gives 64 * 0.25^3 = 1, at half 8, at three quarters 27, and
    // the end is exactly 64. Five frames bring four values: the starting 0 is not emitted, and
    // nothing follows the end.
    EXPECT_THAT(eased, ElementsAre(1, 8, 27, 64));
    // Without a duration there is no step in between: the end value comes alone.
    EXPECT_THAT(instant, ElementsAre(2));
}

TEST_F(Tweens, ALoopHoldsItsDelayOnceAndSwingsUntilStopped) {
    auto& object = Object::Create("Sign", [](Object& sign) {
        auto& tweener = sign.Add<PositionTweener>();
        tweener.from = {0, 0, 0};
        tweener.to = {4, 0, 0};
        tweener.startDelay = 250ms;
        tweener.duration = 500ms;
        // With both flags set a run goes to the end and back, then starts over until Stop is
        // called.
        tweener.loop = tweener.pingPong = true;
    });
    std::vector<float> places;
    for (int frame = 0; frame < 8; ++frame) {
        if (frame == 6) object.Get<PositionTweener>()->Stop();
        world.Step(250ms);
        places.push_back(object.LocalPosition().x);
    }
    // Traced in frames of 250 ms: the delay holds 0, then half of the 500 ms gives 2 and the whole
    // gives 4. The way back passes 2 and reaches 0, and the next swing is at 2 one frame later,
    // without a second delay. Stop comes before the seventh frame, and the sign stays where it
    // was.
    EXPECT_THAT(places, ElementsAre(0, 2, 4, 2, 0, 2, 2, 2));
}

TEST_F(Tweens, AFadeTouchesOnlyTheOpacityAndCanRunBack) {
    auto& object = Object::Create("Hint");
    auto& image = object.Add<ui::Image>(Color{0.1f, 0.2f, 0.3f, 1});
    auto& fade = object.Add<AlphaTweener>();
    Advance(500ms);
    // No range was set, so the tweener's defaults apply, and run backwards they end at an opacity
    // of 0. The image started at 1, so the check below cannot pass untouched.
    fade.PlayReverse();
    Advance(2s);
    EXPECT_EQ(image.color, (Color{0.1f, 0.2f, 0.3f, 0}));
}

TEST_F(Tweens, AColourRunsItsWholeCurveAndSetsAllFourChannels) {
    auto& object = Object::Create("Lamp");
    auto& image = object.Add<ui::Image>(Color{0.5f, 0.5f, 0.5f, 0.5f});
    auto& tint = object.Add<UIColorTweener>();
    tint.from = {0, 0, 0, 0};
    tint.to = {1, 0.5f, 0.25f, 1};
    // Drawn over two seconds, it is still run through in the tweener's one.
    tint.curve = Curve::Linear(0, 0, 2, 1);
    tint.PlayWithSubscription();
    // Halfway through the tweener's second the curve is read at 1 of its 2, which gives 0.5. Read
    // by its own clock it would give only 0.25.
    Advance(500ms);
    EXPECT_NEAR(image.color.r, 0.5f, 0.05f);
    EXPECT_NEAR(image.color.a, 0.5f, 0.05f);
    Advance(1s);
    EXPECT_EQ(image.color, tint.to);

    // A spring overshoots and settles where it was sent.
    auto& pop = object.Add<ScaleTweener>();
    pop.curve = curves::OutBack();
    pop.PlayWithSubscription();
    float largest = 0;
    for (int frame = 0; frame < 70; ++frame) {
        Step();
        // The peak has to be caught frame by frame, because the overshoot is gone again by the
        // time the scale settles.
        largest = std::max(largest, object.LocalScale().x);
    }
    EXPECT_GT(largest, pop.to.x);
    EXPECT_EQ(object.LocalScale(), pop.to);
}

TEST_F(Tweens, ACyclicPropertyWrapsRunsItsLoopsAndIsRestoredOnASharedMaterial) {
    const auto material = std::make_shared<Material>();
    material->SetFloat("_OffsetX", -0.25f);
    auto& object = Object::Create("Belt", [&](Object& belt) {
        auto& tweener = belt.Add<MaterialFloatTweener>();
        tweener.renderers = {belt.Add<MeshRenderer>(nullptr, material)};
        // The property counts in whole turns: -0.25 starts as 0.75, the same place on the circle.
        // The end is the target plus the loops, 0.5 + 2 = 2.5.
        tweener.properties = {.PropertyName = "_OffsetX", .PropertyEndTargetValue = 0.5f, .LoopCount = 2};
        tweener.usesSharedMaterials = tweener.playOnAwake = true;
    });
    Step();
    EXPECT_NEAR(*material->GetFloat("_OffsetX"), 0.75f, 0.05f);
    Advance(1s);
    EXPECT_EQ(material->GetFloat("_OffsetX"), 2.5f);
    object.Destroy();
    Step();
    // On a shared material the change would outlast the object, so the value from before the run
    // comes back: -0.25 as it was set, not the wrapped 0.75.
    EXPECT_EQ(material->GetFloat("_OffsetX"), -0.25f);
}

/// While the render surface is gone, neither tweener touches its material; the latest value lands once it is back.
TEST_F(Tweens, MaterialTweenersHoldBackWhileTheSurfaceIsInvalid) {
    const auto material = std::make_shared<Material>();
    auto& object = Object::Create("Sign", [&](Object& sign) {
        auto& glow = sign.Add<MaterialTweener>();
        glow.renderers = {sign.Add<MeshRenderer>(nullptr, material)};
        glow.usesSharedMaterials = true;
        glow.tweenProperties = {{"_EmissionColor", Color{0, 0, 0, 1}, Color{1, 1, 1, 1}}};
        glow.floatTweenProperties = {{"_Glow", 0, 1}};
        auto& scroll = sign.Add<MaterialFloatTweener>();
        scroll.renderers = glow.renderers;
        scroll.usesSharedMaterials = true;
        scroll.properties = {.PropertyName = "_OffsetX", .PropertyEndTargetValue = 0.5f, .LoopCount = 1};
    });
    object.Get<MaterialTweener>()->StartTween();
    object.Get<MaterialFloatTweener>()->DefaultTween();
    // One number from each path: the colour property, the float property and the scrolling offset
    // of the second tweener.
    const auto values = [&] { return std::array{material->emission.r, material->glow, material->textureOffset.x}; };
    Advance(250ms);
    const auto before = values();
    EXPECT_NEAR(before[1], 0.25f, 0.05f);
    // The offset runs from 0 to 0.5 + 1 = 1.5 within a second, so a quarter of the way is 0.375.
    EXPECT_NEAR(before[2], 0.375f, 0.05f);

    SurfaceGuard::OnPauseChanged(true, object);
    Advance(500ms);
    // Compared exactly, since a single write in those 500 ms would show.
    EXPECT_EQ(values(), before);
    SurfaceGuard::OnPauseChanged(false, object);
    Step(2);
    // The tween's clock ran on while the writes were held back: 250 ms and 500 ms make 0.75, and
    // the two frames after the resume add the rest.
    EXPECT_NEAR(material->glow, 0.8f, 0.05f) << "the latest value, not the first one held back";
    EXPECT_NEAR(material->emission.r, material->glow, 1e-4f);
    EXPECT_NEAR(material->textureOffset.x, 1.2f, 0.05f);
    Advance(1s);
    EXPECT_EQ(values(), (std::array{1.0f, 1.0f, 1.5f}));
}

TEST_F(Tweens, MaterialTweenersStartByIndexAndOffsetsShareOneNewMaterial) {
    const auto original = std::make_shared<Material>();
    auto& object = Object::Create("Lamp", [&](Object& lamp) {
        auto& offset = lamp.Add<MaterialOffsetRandom>();
        offset.meshes = {lamp.Add<MeshRenderer>(nullptr, original), lamp.Add<MeshRenderer>()};
        // With a single offset in the list the random choice can only fall on this one, which
        // makes the result predictable.
        offset.offsets = {{0.5f, 0}};
        auto& glow = lamp.Add<MaterialTweener>();
        glow.renderers = {lamp.AddChild("Bulb").Add<MeshRenderer>(nullptr, original)};
        glow.floatTweenProperties = {{"_Glow", 0, 1}};
        lamp.Add<MultipleMaterialTweeners>().materialTweeners = {glow};
    });
    // There is one tweener, so -1 and 1 are out of range and must be ignored. They come first: if
    // either threw, index 0 would never start.
    for (const int index : {-1, 1, 0}) object.Get<MultipleMaterialTweeners>()->StartTweenFor(index);
    Advance(2s);
    // The lamp's own two renderers come first and the one on its child last, which the indexes
    // below rely on.
    const auto renderers = object.GetAllInChildren<Renderer>();
    EXPECT_EQ(renderers[0]->SharedMaterial(), renderers[1]->SharedMaterial());
    EXPECT_EQ(renderers[0]->SharedMaterial()->textureOffset.x, 0.5f);
    EXPECT_EQ(renderers[2]->SharedMaterial()->glow, 1);
    // Neither the offset nor the glow wrote to the material the renderers began with: it still
    // equals a new one.
    EXPECT_EQ(*original, Material());
}

TEST_F(Tweens, AnOffsetMovesTheNamedTextureOfOneNewMaterialForAll) {
    const auto original = std::make_shared<Material>();
    Object::Create("Posters", [&](Object& posters) {
        auto& offset = posters.Add<MaterialOffset>();
        offset.meshes = {posters.AddChild("Left").Add<MeshRenderer>(nullptr, original),
                         posters.AddChild("Right").Add<MeshRenderer>()};
        offset.offset = {0.25f, 0.5f};
        auto& other = posters.AddChild("Sign").Add<MaterialOffset>();
        other.meshes = {other.GetObject().Add<MeshRenderer>(nullptr, original)};
        other.offset = {0.75f, 0};
        // The offset goes to the named texture, so textureOffset of this sign's material stays at
        // zero below.
        other.map = "_DetailMap";
    });
    Step();
    const auto left = Scenes::FindObject("Left")->Get<Renderer>()->SharedMaterial();
    EXPECT_EQ(left, Scenes::FindObject("Right")->Get<Renderer>()->SharedMaterial());
    EXPECT_NE(left, original);
    EXPECT_EQ(left->textureOffset, Vec2(0.25f, 0.5f));
    EXPECT_EQ(Scenes::FindObject("Sign")->Get<Renderer>()->SharedMaterial()->textureOffset, Vec2(0));
    EXPECT_EQ(*original, Material());
}

}  // namespace
}  // namespace velmora::foundation
