/*
 * Puts a player replica before a camera and checks, from three viewpoints, that the name over it
 * turns to whoever looks.
 */
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "scenes/play/play.h"
#include "support/game_test.h"
#include "support/offscreen_window.h"

namespace velmora::scenes {
namespace {

using MatchNames = GameTest;

TEST_F(MatchNames, TheNameOverAnotherPlayerFacesWhoeverLooksAtIt) {
    RegisterMatchReplicas();
    const OffscreenWindow window;
    auto& eye = Object::Create("Eye");
    eye.Add<Camera>();
    const InstanceHandle replica = Assets::Instantiate("replicas/player", nullptr, Pose{{0, 0, 4}, {}});
    Step(2);
    const Ref<Object> name = replica.Result()->Find("Name");
    ASSERT_TRUE(name);
    name->GetInChildren<ui::Text>()->SetText("Officer2");

    // From the desks beside his, and from below.
    for (const Vec3& from : {Vec3(-3, 1.6f, 4), Vec3(3, 1.6f, 2), Vec3(0, 1.2f, 2.5f)}) {
        // The eye looks straight at the name, so both forward vectors point the same way once the
        // name has turned; the Step that follows gives it the frame to do so.
        eye.SetPose({from, LookRotation(name->Position() - from)});
        Step();
        EXPECT_LT(Angle(name->Forward(), eye.Forward()), 1) << from.x;
        if (from.x < 0) window.Shoot("match_name");
    }
}

}  // namespace
}  // namespace velmora::scenes
