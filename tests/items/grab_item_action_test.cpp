/*
 * Executes the grab action for an apple and then for a dagger, and checks that both reach
 * analytics while the illegal-item stream fires for the dagger alone.
 */
#include "items/grab/grab_item_action.h"

#include "items/api/passenger_items.h"
#include "passengers/api/line.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"

namespace velmora::items {
namespace {

using GrabbingAnItem = GameTest;

TEST_F(GrabbingAnItem, IsAlwaysReportedButAnnouncedOnlyWhenItIsIllegal) {
    const AnalyticsRecorder analytics;
    const auto& finds = Record(PassengerItemsProvider::OnIllegalItemGrabbed());
    PassengerItemsProvider::GrabItemAction()->Execute(PassengerItemType::OnLuggage, true, "apple");
    EXPECT_TRUE(finds.empty());

    passengers::PassengersLineIsCriminalProvider::Repository()->Set(true);
    PassengerItemsProvider::GrabItemAction()->Execute(PassengerItemType::OnBody, false, "dagger");
    EXPECT_EQ(finds.size(), 1u);
    // Index 1 is the second grab, so this also fails if the apple's grab went unreported.
    const auto& report = analytics.Events("gpy_grab_item").at(1);
    EXPECT_EQ(report["source"], Json("OnBody"));
    EXPECT_EQ(report["is_illegal"], Json(true));
    EXPECT_EQ(report["is_criminal"], Json(true));
}

}  // namespace
}  // namespace velmora::items
