#pragma once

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

/// One expansion large, and the next few small under it; gone once there is nothing left to get.
class GameExpansionCarrouselScreen final : public Component, public IGameExpansionCarrouselView {
public:
    static constexpr int HighlightLength = 1;

    std::vector<GameExpansionCarrouselItem> items;
    Ref<Object> content;
    Ref<Object> highlightAnchor;
    Ref<Object> defaultAnchor;
    int defaultSlots = 2;

    void ShowItems(const std::vector<const GameExpansionCarrouselItem*>& shown) override;
    const std::vector<GameExpansionCarrouselItem>& GetItems() const override { return items; }
    int SlotCount() const override { return defaultSlots + HighlightLength; }
    bool ShowUnavailableItems() const override { return false; }

private:
    void Start() override { presenter_ = std::make_unique<GameExpansionCarrouselPresenter>(*this); }
    void OnDestroyed() override;

    std::unique_ptr<GameExpansionCarrouselPresenter> presenter_;
};

}  // namespace velmora::commerce
