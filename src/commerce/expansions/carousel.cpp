/*
 * Chooses which expansions a carousel advertises and fills its slots with their prefabs. The
 * presenter sorts and trims the view's items and passes the result to ShowItems, once when built
 * and again after each purchase that is announced. The two views differ in their number of slots,
 * in whether they show what is already owned, and in how they lay the items out.
 */
#include "commerce/expansions/carousel.h"

#include "commerce/api/expansions.h"
#include "commerce/api/store.h"

namespace velmora::commerce {

GameExpansionCarrouselPresenter::GameExpansionCarrouselPresenter(IGameExpansionCarrouselView& view) : view_(view) {
    // Calls back into the view at once, so the view must be fully constructed; the base creates
    // its presenter in Start for that reason.
    Refresh();
    GameExpansionsProvider::OnExpansionPurchased().Subscribe(subscriptions_, [this] { Refresh(); });
}

void GameExpansionCarrouselPresenter::Refresh() {
    // These point into the view's own item list, so they hold only as long as that list is
    // unchanged.
    std::vector<const GameExpansionCarrouselItem*> available, unavailable;
    for (const auto& item : view_.GetItems()) {
        if (!GameExpansionsProvider::IsExpansionEnabled()->Execute(item.productId)) continue;
        // An item counts as still to get while at least one of its resources is not owned. With an
        // empty resource list it counts as already obtained.
        const bool stillToGet =
            std::ranges::any_of(item.uniquesResources, [](const std::string& id) { return !IsOwned(id); });
        (stillToGet ? available : unavailable).push_back(&item);
    }
    // Owned items go last, so the trim below drops them first. If A is owned and B and C are not,
    // the order becomes B, C, A, and two slots show B and C.
    if (view_.ShowUnavailableItems()) available.insert(available.end(), unavailable.begin(), unavailable.end());
    if (int(available.size()) > view_.SlotCount()) available.resize(std::size_t(view_.SlotCount()));
    view_.ShowItems(available);
}

std::unique_ptr<GameExpansionCarrouselPresenter> GameExpansionsProvider::CarrouselPresenter(
    IGameExpansionCarrouselView& view) {
    return std::make_unique<GameExpansionCarrouselPresenter>(view);
}

void GameExpansionCarrouselBase::Clear(Object& anchor) {
    for (const auto& child : anchor.Children()) child->Destroy();
}

void GameExpansionCarrouselBase::OnDestroyed() {
    if (presenter_) presenter_->Dispose();
}

void GameExpansionCarrouselScreen::ShowItems(const std::vector<const GameExpansionCarrouselItem*>& shown) {
    // ShowItems runs again after purchases, and without clearing, new prefabs would pile up on the
    // old ones.
    Clear(*highlightAnchor);
    Clear(*defaultAnchor);
    if (shown.empty()) {
        content->SetActive(false);
        return;
    }
    shown.front()->highlightPrefab.Instantiate(highlightAnchor);
    if (shown.size() == 1) {
        defaultAnchor->SetActive(false);
    } else if (shown.size() == 2) {
        // A lone second item has the lower area to itself and gets the large prefab too.
        shown[1]->highlightPrefab.Instantiate(defaultAnchor);
    } else {
        for (std::size_t i = 1; i < shown.size(); ++i) shown[i]->defaultPrefab.Instantiate(defaultAnchor);
    }
}

void GameExpansionCarrouselView::ShowItems(const std::vector<const GameExpansionCarrouselItem*>& shown) {
    Clear(*highlightAnchor);
    for (const auto& anchor : anchors) Clear(*anchor);
    if (shown.empty()) return;
    shown.front()->highlightPrefab.Instantiate(highlightAnchor);
    // Item 0 has the highlight, so item i goes to anchor i - 1. The index stays in range because
    // the presenter trims the list to SlotCount, which is the anchors plus one.
    for (std::size_t i = 1; i < shown.size(); ++i) shown[i]->defaultPrefab.Instantiate(anchors[i - 1]);
}

}  // namespace velmora::commerce
