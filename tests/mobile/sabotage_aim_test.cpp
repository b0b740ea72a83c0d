/*
 * Plays the sabotage gun by touch, from picking it up to the launch request. The fixture registers
 * the content, loads the item pointers and places an area for slot 0 at the next gate. The test
 * then taps the gun, drags until it targets that area, presses the use button and reads the
 * request recorded from the provider's event.
 */
#include "engine/assets/assets.h"
#include "items/api/passenger_items.h"
#include "multiplayer/api/match_provider.h"
#include "multiplayer/sabotage/sabotage_gun.h"
#include "scenes/game.h"
#include "touch_play_test.h"

namespace velmora::mobile {
namespace {

/// The real sabotage gun in the player's hand at one gate, and the next gate's area to shoot at.
class SabotageAim : public TouchPlayTest {
protected:
    SabotageAim() {
        scenes::RegisterContent();
        items::PassengerItemsProvider::PassengerItemsRepository()->LoadPointers();
        auto& area = Object::Create("Next gate").SetPosition({0, 2, 4.5f}).SetLayer(Layer::SabotageArea);
        area.Add<BoxCollider>(Vec3(6.5f, 4, 11));
        area.Add<multiplayer::SabotageArea>().slot = 0;
        Step();
    }

    // Recording begins before the constructor body runs, so no request made during a test is
    // missed.
    const std::vector<multiplayer::OnRequestLaunchSabotage>& requests =
        Record(multiplayer::SabotagesProvider::OnRequestLaunchSabotage());
};

TEST_F(SabotageAim, DragsTurnTheHeldGunToTheNextGateAndUseFiresAtIt) {
    Object& item = Assets::Find<ObjectTemplate>("items/sabotage_gun")->Instantiate(Pose{Booth + Vec3(0, 1.2f, 1.2f)});
    auto& gun = *item.Get<multiplayer::SabotageGun>();
    // Gravity does not move a kinematic body, so the gun is still at the projected point when the
    // tap lands.
    item.Get<RigidBody>()->SetKinematic(true);
    Step();
    Tap(OnScreen(item.Position()));
    ASSERT_TRUE(item.Get<GrabInteractable>()->IsSelected());

    // The next gate lies to the right.
    Press({640, 520});
    DragTo({640, 700}, 300ms);
    Lift();
    // Each drag runs from x = 300 to at most 300 + 50 * 12 = 900, and up to three are made in case
    // one does not turn far enough. Both loops stop as soon as slot 0 is targeted, so the aim is
    // not carried past it.
    for (int drag = 0; drag < 3 && gun.TargetedArea().Value() != 0; ++drag) {
        Press({300, 520});
        for (int step = 1; step <= 12 && gun.TargetedArea().Value() != 0; ++step)
            DragTo({300 + 50.0f * step, 520}, 80ms);
        Lift();
    }
    ASSERT_EQ(gun.TargetedArea().Value(), 0);
    ASSERT_TRUE(item.Get<GrabInteractable>()->IsSelected());

    Click("common.use");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].targetSlot, 0);
    EXPECT_GT(requests[0].delay, 0);
}

}  // namespace
}  // namespace velmora::mobile
