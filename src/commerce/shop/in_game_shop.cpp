/*
 * Offers expansions that the player does not own yet in a shop that opens and closes with the
 * course of play. An event bus, chosen by whether this is a multiplayer match, turns the game's
 * own events into show and hide signals. The presenter answers them, works out which items are
 * available and tells the view what to place. The view holds the anchors and animates the opening
 * and closing.
 */
#include "commerce/shop/in_game_shop.h"

#include "commerce/api/expansions.h"
#include "commerce/api/store.h"
#include "foundation/locator/provider.h"
#include "foundation/tween/rx_tween.h"
#include "multiplayer/api/match_provider.h"
#include "round/api/environment.h"

namespace velmora::commerce {
namespace {

using multiplayer::MultiplayerMatchState;
using round::EnvironmentEvent;

// Alone, the player sees the shop once the fly leaves or is about to explode, and it closes when
// the next boarding is prepared.
struct SinglePlayerInGameShopEventBus final : IInGameShopEventBus {
    Observable<ShowInGameShopEvent> OnShow() const override {
        return round::EnvironmentProvider::EnvironmentEventSubject()
            .Where([](EnvironmentEvent event) {
                return event == EnvironmentEvent::FlyAway || event == EnvironmentEvent::FlyAboutToExplode;
            })
            .Select([] { return ShowInGameShopEvent(); });
    }
    Observable<HideInGameShopEvent> OnHide() const override {
        return round::EnvironmentProvider::EnvironmentEventSubject()
            .Where([](EnvironmentEvent event) { return event == EnvironmentEvent::InitBoarding; })
            .Select([] { return HideInGameShopEvent(); });
    }
};

// In a match the state decides instead: the shop opens on the results and closes when a round
// begins.
struct MultiplayerInGameShopEventBus final : IInGameShopEventBus {
    static Observable<multiplayer::CurrentMultiplayerState> In(MultiplayerMatchState state) {
        return multiplayer::MultiplayerMatchProvider::CurrentMultiplayerState().Where(
            [state](const multiplayer::CurrentMultiplayerState& current) { return current.stateName == state; });
    }
    Observable<ShowInGameShopEvent> OnShow() const override {
        return In(MultiplayerMatchState::Results).Select([] { return ShowInGameShopEvent(); });
    }
    Observable<HideInGameShopEvent> OnHide() const override {
        return In(MultiplayerMatchState::Round).Select([] { return HideInGameShopEvent(); });
    }
};

}  // namespace

InGameShopPresenter::InGameShopPresenter(IInGameShopView& view, std::shared_ptr<IInGameShopEventBus> bus)
    : view_(view), bus_(std::move(bus)) {
    // The shop starts closed. The subscription in showing_ outlasts each closing, so the shop can
    // open again; a show signal with nothing to sell is ignored.
    view_.Hide();
    bus_->OnShow().Subscribe(showing_, [this] {
        if (const auto available = Available(); !available.empty()) Show(available);
    });
}

// Keeps the view's order, which decides the highlighted item. The pointers refer to the view's own
// items, so use them at once and do not store them.
std::vector<const GameExpansionCarrouselItem*> InGameShopPresenter::Available() const {
    std::vector<const GameExpansionCarrouselItem*> available;
    for (const auto& item : view_.GetItems()) {
        if (GameExpansionsProvider::IsExpansionEnabled()->Execute(item.productId) && !IsOwned(item.productId))
            available.push_back(&item);
    }
    return available;
}

void InGameShopPresenter::Show(const std::vector<const GameExpansionCarrouselItem*>& items) {
    Display(items);
    view_.Show();
    // A purchase can change what is available, so the list is worked out anew: if the highlighted
    // item was bought, the next one takes its place, and after the last one the shop closes.
    GameExpansionsProvider::OnExpansionPurchased().Subscribe(shown_, [this] {
        if (const auto available = Available(); available.empty())
            Hide();
        else
            Display(available);
    });
    bus_->OnHide().Subscribe(shown_, [this] { Hide(); });
}

void InGameShopPresenter::Hide() {
    // Ends the purchase and hide subscriptions, which belong to one opening only; Show makes them
    // again.
    shown_.Clear();
    view_.Hide();
}

// Needs at least one item, since it reads the front without a check; both callers test for that.
void InGameShopPresenter::Display(const std::vector<const GameExpansionCarrouselItem*>& items) {
    view_.ClearAnchors();
    view_.ShowInHighlightAnchor(items.front()->highlightPrefab);
    // Two items both get the large form. With three, the first is highlighted and the other two
    // use their default prefabs; a single item leaves the default anchor inactive.
    if (items.size() == 2) {
        view_.ShowInDefaultAnchor(items[1]->highlightPrefab);
        return;
    }
    for (std::size_t i = 1; i < items.size(); ++i) view_.ShowInDefaultAnchor(items[i]->defaultPrefab);
}

std::unique_ptr<InGameShopPresenter> InGameShopProvider::CreateInGameShopPresenter(IInGameShopView& view) {
    return std::make_unique<InGameShopPresenter>(view, CreateEventBus());
}

std::shared_ptr<IInGameShopEventBus> InGameShopProvider::CreateEventBus() {
    // The presenter needs its bus when it is made, while the match's session may still be starting: being in the
    // match's scene is what tells the two apart.
    return multiplayer::MultiplayerMatchProvider::GetIsMultiplayerMatch()->Execute() ? CreateMultiplayerEventBus()
                                                                                     : CreateSinglePlayerEventBus();
}

std::shared_ptr<IInGameShopEventBus> InGameShopProvider::CreateSinglePlayerEventBus() {
    // Both buses are registered under the same interface, so the name is what tells them apart.
    return Provider::Service<IInGameShopEventBus, SinglePlayerInGameShopEventBus>(
        "InGameShopProvider.SinglePlayerEventBus");
}

std::shared_ptr<IInGameShopEventBus> InGameShopProvider::CreateMultiplayerEventBus() {
    return Provider::Service<IInGameShopEventBus, MultiplayerInGameShopEventBus>(
        "InGameShopProvider.MultiplayerEventBus");
}

void InGameShopView::Show() {
    shown_ = true;
    content->SetActive(true);
    // Starting from zero keeps the shop from appearing at full size before the first step of the
    // tween.
    canvas->SetLocalScale(0);
    // A closing tween still under way has to end here, or it would shrink the shop again and
    // switch its content off.
    tween_.Clear();
    foundation::RxTween::Make(0.f, 1.f, tweenDuration, foundation::easing::InCircular)
        .Subscribe(tween_, [this](float v) { canvas->SetLocalScale(v); });
}

void InGameShopView::Hide() {
    tween_.Clear();
    // Before the first Show there is nothing to animate, so the content goes off at once. This is
    // the path taken when the presenter's constructor hides the view.
    if (!shown_) {
        content->SetActive(false);
        return;
    }
    // The content stays active while it shrinks and goes off only when the tween completes.
    foundation::RxTween::Make(1.f, 0.f, tweenDuration, foundation::easing::OutCircular)
        .Subscribe(tween_, [this](float v) { canvas->SetLocalScale(v); }, {}, [this] { content->SetActive(false); });
}

void InGameShopView::ShowInDefaultAnchor(const ObjectTemplate& item) {
    item.Instantiate(defaultAnchor);
    // ClearAnchors switched this anchor off, so the first item placed in it must switch it on
    // again.
    defaultAnchor->SetActive(true);
}

void InGameShopView::ClearAnchors() {
    for (const auto& anchor : {highlightAnchor, defaultAnchor}) {
        for (const auto& child : anchor->Children()) child->Destroy();
    }
    defaultAnchor->SetActive(false);
}

void InGameShopView::OnDestroyed() {
    // The view may be destroyed before it has a presenter.
    if (presenter_) presenter_->Dispose();
}

}  // namespace velmora::commerce
