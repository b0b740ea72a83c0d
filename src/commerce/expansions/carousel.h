#pragma once

#include "commerce/api/expansions.h"
#include "commerce/shop/in_game_shop.h"

namespace velmora::commerce {

class IGameExpansionCarrouselView {
public:
    virtual ~IGameExpansionCarrouselView() = default;

    virtual void ShowItems(const std::vector<const GameExpansionCarrouselItem*>& items) = 0;
    virtual const std::vector<GameExpansionCarrouselItem>& GetItems() const = 0;
    virtual int SlotCount() const = 0;
    virtual bool ShowUnavailableItems() const = 0;
};

/// Advertises the expansions that are switched on, those the player can still get first.
class GameExpansionCarrouselPresenter {
public:
    explicit GameExpansionCarrouselPresenter(IGameExpansionCarrouselView& view);

    void Refresh();
    void Dispose() { subscriptions_.Dispose(); }

private:
    IGameExpansionCarrouselView& view_;
    CompositeDisposable subscriptions_;
};

/// What both carousels are: a list of expansions in priority order, shown from the moment the component starts and
/// again after every expansion obtained.
class GameExpansionCarrouselBase : public Component, public IGameExpansionCarrouselView {
public:
    static constexpr int HighlightLength = 1;

    std::vector<GameExpansionCarrouselItem> items;
    Ref<Object> highlightAnchor;

    const std::vector<GameExpansionCarrouselItem>& GetItems() const override { return items; }

protected:
    static void Clear(Object& anchor);

private:
    void Start() override { presenter_ = GameExpansionsProvider::CarrouselPresenter(*this); }
    void OnDestroyed() override;

    std::unique_ptr<GameExpansionCarrouselPresenter> presenter_;
};

/// One expansion large, and the next few small under it; gone once there is nothing left to get.
class GameExpansionCarrouselScreen final : public GameExpansionCarrouselBase {
public:
    Ref<Object> content;
    Ref<Object> defaultAnchor;
    int defaultSlots = 2;

    void ShowItems(const std::vector<const GameExpansionCarrouselItem*>& shown) override;
    int SlotCount() const override { return defaultSlots + HighlightLength; }
    bool ShowUnavailableItems() const override { return false; }
};

/// Every expansion in a slot of its own, those still to get first and the one most wanted highlighted; what the
/// player has stays on show after them.
class GameExpansionCarrouselView final : public GameExpansionCarrouselBase {
public:
    /// The slots after the highlighted one, in order.
    std::vector<Ref<Object>> anchors;

    void ShowItems(const std::vector<const GameExpansionCarrouselItem*>& shown) override;
    int SlotCount() const override { return int(anchors.size()) + HighlightLength; }
    bool ShowUnavailableItems() const override { return true; }
};

}  // namespace velmora::commerce
