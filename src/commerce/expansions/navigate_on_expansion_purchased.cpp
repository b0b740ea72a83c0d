/*
 * Listens for the purchase of one expansion and loads a scene when it is announced.
 */
#include "commerce/expansions/navigate_on_expansion_purchased.h"

#include "commerce/api/expansions.h"
#include "commerce/api/store.h"
#include "foundation/scene_service/scene_service.h"

namespace velmora::commerce {

void NavigateOnExpansionPurchased::OnCreated() {
    if (IsOwned(expansionProduct)) return;
    // The id is compared when a purchase arrives, not at subscription, so the field's value at
    // that moment counts.
    GameExpansionsProvider::OnExpansionPurchased()
        .Where([this](const ExpansionPurchased& purchased) { return purchased.productId == expansionProduct; })
        .Subscribe(*this, [this] {
            foundation::NimbelSceneManagerProvider::GetSceneManagerService()->LoadScene(scene, LoadSceneMode::Single);
        });
}

}  // namespace velmora::commerce
