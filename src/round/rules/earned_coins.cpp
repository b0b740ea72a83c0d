/*
 * Puts earned coins into the player's purse and reports the outcome as an analytics event.
 */
#include "round/rules/earned_coins.h"

#include "app_services/api/analytics.h"
#include "app_services/api/event_names.h"
#include "commerce/api/user_resources.h"

namespace velmora::round {

int GrantEarnedCoins(int earned, const std::string& source, const std::string& trackedSource) {
    using app_services::EconomyEvents;
    const int granted = commerce::UserResourcesProvider::GetUserResourceService()->TryIncrementBy(
        commerce::UserResourceConstants::Coins, earned, source);
    // If 50 are earned and 20 granted, CoinsEarned carries 20. If none are granted, CoinsNotEarned
    // carries the 50 that were earned, so the event still tells what was missed.
    app_services::TagEvent(app_services::EventCategories::Gameplay,
                           granted > 0 ? EconomyEvents::CoinsEarned : EconomyEvents::CoinsNotEarned,
                           {{"amount", granted > 0 ? granted : earned}, {"source", trackedSource}});
    return granted;
}

}  // namespace velmora::round
