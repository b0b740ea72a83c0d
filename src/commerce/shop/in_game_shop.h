#pragma once

#include "engine/assets/assets.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"

namespace velmora::commerce {

/// An expansion as a carousel or the in-game shop shows it.
struct GameExpansionCarrouselItem {
    std::string productId;
    /// Once the player has all of these, the item is no longer on offer.
    std::vector<std::string> uniquesResources;
    ObjectTemplate highlightPrefab;
    ObjectTemplate defaultPrefab;
};

struct ShowInGameShopEvent {};
struct HideInGameShopEvent {};

/// When the in-game shop opens and closes.
class IInGameShopEventBus {
public:
    virtual ~IInGameShopEventBus() = default;

    virtual Observable<ShowInGameShopEvent> OnShow() const = 0;
    virtual Observable<HideInGameShopEvent> OnHide() const = 0;
};

class IInGameShopView {
public:
    virtual ~IInGameShopView() = default;

    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual const std::vector<GameExpansionCarrouselItem>& GetItems() const = 0;
    virtual void ShowInHighlightAnchor(const ObjectTemplate& item) = 0;
    virtual void ShowInDefaultAnchor(const ObjectTemplate& item) = 0;
    virtual void ClearAnchors() = 0;
    virtual int GetDefaultSlots() const = 0;
};

/// Offers, between two flights, the expansions that the player has not got yet.
class InGameShopPresenter {
public:
    InGameShopPresenter(IInGameShopView& view, std::shared_ptr<IInGameShopEventBus> bus);

    void Dispose() {
        shown_.Dispose();
        showing_.Dispose();
    }

private:
    std::vector<const GameExpansionCarrouselItem*> Available() const;
    void Show(const std::vector<const GameExpansionCarrouselItem*>& items);
    void Hide();
    void Display(const std::vector<const GameExpansionCarrouselItem*>& items);

    IInGameShopView& view_;
    std::shared_ptr<IInGameShopEventBus> bus_;
    CompositeDisposable showing_;
    CompositeDisposable shown_;
};

struct InGameShopProvider {
    static std::unique_ptr<InGameShopPresenter> CreateInGameShopPresenter(IInGameShopView& view);
    /// The match's bus in a match, else the one of single play.
    static std::shared_ptr<IInGameShopEventBus> CreateEventBus();
    static std::shared_ptr<IInGameShopEventBus> CreateSinglePlayerEventBus();
    static std::shared_ptr<IInGameShopEventBus> CreateMultiplayerEventBus();
};

/// The in-game shop's panel, which pops up and shrinks away.
class InGameShopView final : public Component, public IInGameShopView {
public:
    std::vector<GameExpansionCarrouselItem> items;
    Ref<Object> content;
    /// What is scaled.
    Ref<Object> canvas;
    Ref<Object> highlightAnchor;
    Ref<Object> defaultAnchor;
    int defaultSlots = 2;
    Seconds tweenDuration = 500ms;

    void Hide() override;
    void Show() override;
    const std::vector<GameExpansionCarrouselItem>& GetItems() const override { return items; }
    void ShowInHighlightAnchor(const ObjectTemplate& item) override { item.Instantiate(highlightAnchor); }
    void ShowInDefaultAnchor(const ObjectTemplate& item) override;
    void ClearAnchors() override;
    int GetDefaultSlots() const override { return defaultSlots; }

private:
    void Start() override { presenter_ = InGameShopProvider::CreateInGameShopPresenter(*this); }
    void OnDestroyed() override;

    std::unique_ptr<InGameShopPresenter> presenter_;
    bool shown_ = false;
    CompositeDisposable tween_;
};

}  // namespace velmora::commerce
