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
    EXPECT_EQ(analytics.Events("gpy_grab_item").at(1).GetLog(),
              "Key: source - Value: OnBody\n"
              "Key: is_illegal - Value: true\n"
              "Key: is_criminal - Value: true\n"
              "Key: item_name - Value: dagger\n");
}

}  // namespace
}  // namespace velmora::items
