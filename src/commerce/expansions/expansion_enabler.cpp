/*
 * Switches groups of objects on and off by whether an expansion is enabled and owned, once the
 * runtime is ready and after each announced purchase.
 */
#include "commerce/expansions/expansion_enabler.h"

#include "commerce/api/expansions.h"
#include "commerce/api/store.h"
#include "foundation/runtime/runtime.h"

namespace velmora::commerce {
namespace {

void Show(const std::vector<Ref<Object>>& objects, bool shown) {
    for (const auto& object : objects) object->SetActive(shown);
}

}  // namespace

void ExpansionEnabler::OnCreated() {
    rx::AnyOf<Unit, ExpansionPurchased>(foundation::VRRuntimeProvider::WhenReady(),
                                        GameExpansionsProvider::OnExpansionPurchased())
        .Subscribe(*this, [this] { Refresh(); });
}

void ExpansionEnabler::Refresh() {
    const bool enabled = GameExpansionsProvider::IsExpansionEnabled()->Execute(productId);
    const bool owned = IsOwned(productId);
    // A disabled expansion hides all three groups, even for an owner. An object listed in two
    // groups ends up as the later call leaves it.
    Show(whileForSale, enabled && !owned);
    Show(whileOwned, enabled && owned);
    Show(whileEnabled, enabled);
}

}  // namespace velmora::commerce
