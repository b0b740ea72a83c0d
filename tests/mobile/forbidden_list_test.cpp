/*
 * Checks when the strip of forbidden items is visible, which depends on grab and release events, a
 * delayed hide and whether the camera stands at the luggage. The fixture wires a view to a bare
 * object and starts a wave; the tests then send events or travel and read the object's active
 * flag.
 */
#include "mobile/boards/mobile_illegal_items_list.h"
#include "touch_play_test.h"

namespace velmora::mobile {
namespace {

class ForbiddenList : public TouchPlayTest {
protected:
    // The container is set before the first Step, so the view has it when it starts running.
    ForbiddenList() {
        auto& view = Object::Create("Forbidden items").Add<MobileIllegalItemsListView>();
        view.imagesContainer = list;
        Step();
        StartWave();
        Step();
    }

    void TravelTo(int node) {
        rig.cinematics.StartTraveling(node);
        Advance(1s);
    }
    bool IsShown() const { return list.IsActiveSelf(); }

    static void Grabbed() { MobileProvider::OnItemGrabbed().OnNext({}); }
    static void Released() { MobileProvider::OnItemReleased().OnNext({}); }

    Object& list = Object::Create("Strip");
};

TEST_F(ForbiddenList, ShowsWhileAnItemIsHeldAndForAWhileAfter) {
    EXPECT_FALSE(IsShown());
    Grabbed();
    EXPECT_TRUE(IsShown());
    Released();
    Advance(2s);
    Grabbed();
    Released();
    // Four seconds after the first release but only two after the second, the strip still shows;
    // at 3.1 s after the second it is gone.
    Advance(2s);
    EXPECT_TRUE(IsShown()) << "a grab cancels the hide that an earlier release started";
    Advance(1100ms);
    EXPECT_FALSE(IsShown());
}

TEST_F(ForbiddenList, StandsAtTheLuggageAndGoesWithIt) {
    TravelTo(CameraNodes::Luggage);
    EXPECT_TRUE(IsShown());
    Grabbed();
    Released();
    // Longer than the 3.1 s by which a release elsewhere has hidden the strip.
    Advance(4s);
    EXPECT_TRUE(IsShown()) << "a release at the luggage starts no hide";
    Grabbed();
    TravelTo(CameraNodes::Passenger);
    EXPECT_FALSE(IsShown()) << "leaving the luggage hides it even with an item in the hand";
}

TEST_F(ForbiddenList, AReleaseAtTheLuggageLeavesNoItemBehindInTheNextWave) {
    TravelTo(CameraNodes::Luggage);
    Grabbed();
    Released();
    TravelTo(CameraNodes::Passenger);
    // Starting a wave re-evaluates the strip; if the release at the luggage had not been
    // registered, the item would still count as held and show it.
    StartWave();
    Step();
    EXPECT_FALSE(IsShown());
}

}  // namespace
}  // namespace velmora::mobile
