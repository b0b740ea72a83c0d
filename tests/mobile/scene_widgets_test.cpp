#include "mobile/widgets/scene_widgets.h"

#include "engine/audio/audio_source.h"
#include "engine/render/screen.h"
#include "foundation/audio/localized_audio.h"
#include "foundation/audio/sounds.h"
#include "items/scanner/scanner_view.h"
#include "scenes/items/hand_tools.h"
#include "scenes/player/touch_items.h"
#include "touch_play_test.h"

namespace velmora::mobile {
namespace {

class SceneWidgets : public TouchPlayTest {
protected:
    static bool IsSounding(const ColliderSensorSoundHapticPlayer& sensor) {
        return sensor.audioSource->audioSource->IsPlaying();
    }
    /// Long enough for any sound of the sensor to have ended.
    void Quiet() { Advance(3s); }
};

TEST_F(SceneWidgets, TheCornersDarkenOnlyAtTheirQualityLevel) {
    for (const int level : {0, 1, 2}) {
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
    const auto visit = [&](GrabInteractable& thing) {
        thing.GetObject().SetPosition({});
        Step(3);
        const bool sounded = IsSounding(sensor);
        thing.GetObject().SetPosition({0, 0, 1});
        Quiet();
        return sounded;
    };

    EXPECT_FALSE(visit(toy));
    EXPECT_TRUE(visit(stamp));
    EXPECT_FALSE(visit(stamp));

    sensor.SetEnabled(false);
    EXPECT_FALSE(visit(stamp));
    sensor.SetEnabled(true);
    EXPECT_TRUE(visit(stamp));

    sensor.reproduceOnlyOnce = false;
    sensor.SetEnabled(false);
    sensor.SetEnabled(true);
    EXPECT_TRUE(visit(stamp));
    EXPECT_TRUE(visit(stamp));
}

TEST_F(SceneWidgets, TheWandIsHeardComingHomeButNotLyingThereAtTheStart) {
    auto& booth = Object::Create("Booth").SetPosition(Booth);
    auto& wand = scenes::BuildWand(booth.AddChild("Wand").SetLocalPose(layout::Wand.ToPose()));
    scenes::AddWandRest(booth, wand);
    Step(3);
    const auto& sensor = *booth.Find("Wand rest")->Get<ColliderSensorSoundHapticPlayer>();
    EXPECT_FALSE(IsSounding(sensor));

    Object& tool = wand.GetObject();
    const Pose home = tool.GetPose();
    for (int sweep = 0; sweep < 2; ++sweep) {
        rig.primaryHand.Grab(*wand.grabInteractable);
        tool.SetPosition(home.position + Vec3(0, 0.5f, 0));
        Step(3);
        rig.primaryHand.ReleaseGrabbedObject();
        tool.SetPose(home);
        Step(3);
        EXPECT_TRUE(IsSounding(sensor)) << sweep;
        Quiet();
    }
}

}  // namespace
}  // namespace velmora::mobile
