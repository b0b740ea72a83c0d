/*
 * Answers whether an expansion is switched on by finding its product id in a fixed table and
 * asking the feature toggle named there. The provider's functions hand out this check and the
 * subject on which purchases are announced. Those who announce and those who listen must both get
 * the subject through the provider, or they would not meet.
 */
#include <map>

#include "app_services/api/feature_toggles.h"
#include "commerce/api/expansions.h"
#include "foundation/locator/provider.h"

namespace velmora::commerce {
namespace {

using app_services::FeatureTogglesIds;

class IsExpansionEnabled final : public IIsExpansionEnabled {
public:
    bool Execute(std::string_view productId) const override {
        // A product without a row in the table counts as switched off, so a new expansion stays
        // off until it is entered there.
        const auto toggle = toggles_.find(productId);
        return toggle != toggles_.end() && app_services::IsFeatureEnabled(toggle->second);
    }

private:
    // Keys and values are views, so the texts they refer to must outlive the map.
    const std::map<std::string_view, std::string_view> toggles_{
        {ProductIds::Sentrova, FeatureTogglesIds::IsSentrovaEnabled},
        {ProductIds::PremiumTools, FeatureTogglesIds::IsIntimidationPackEnabled},
        {ProductIds::ZombieApocalypse, FeatureTogglesIds::IsZombieApocalypseEnabled},
        {ProductIds::VampireAvatar, FeatureTogglesIds::IsVampireAvatarEnabled},
        {ProductIds::WerewolfAvatar, FeatureTogglesIds::IsWerewolfAvatarEnabled},
        {ProductIds::ZombieAvatar, FeatureTogglesIds::IsZombieAvatarEnabled},
        {ProductIds::HalloweenPack, FeatureTogglesIds::IsHalloweenPackEnabled},
    };
};

}  // namespace

std::shared_ptr<IIsExpansionEnabled> GameExpansionsProvider::IsExpansionEnabled() {
    return Provider::Service<IIsExpansionEnabled, commerce::IsExpansionEnabled>("GameExpansions.IsExpansionEnabled");
}

Subject<ExpansionPurchased> GameExpansionsProvider::OnExpansionPurchased() {
    return Provider::Shared<Subject<ExpansionPurchased>>("GameExpansions.OnExpansionPurchased");
}

}  // namespace velmora::commerce
