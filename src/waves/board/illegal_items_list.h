#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "waves/api/wave_data.h"

namespace velmora::waves {

class IIllegalItemsListView {
public:
    virtual ~IIllegalItemsListView() = default;
    /// Fills the slots, leaving the board hidden.
    virtual void ShowItems(const std::vector<items::ItemPtr>& itemsData) = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
};

/// Puts each new wave's illegal items on a board. Each edition decides when the board is seen.
class IllegalItemsListPresenter {
public:
    explicit IllegalItemsListPresenter(IIllegalItemsListView& view) : view_(view) {}
    virtual ~IllegalItemsListPresenter() = default;

    virtual void Init();

protected:
    virtual void OnSpawnNewWave(const OnSpawnNewWaveEvent& event);
    virtual void OnItemsShowed() = 0;

    IIllegalItemsListView& view_;
    CompositeDisposable disposables_;
};

/// What the boards of both editions share.
class IllegalItemsListView : public Component, public IIllegalItemsListView {
public:
    /// The size in pixels of a slot's picture while it is blank.
    int widthRender = 256;
    int heightRender = 256;

    /// An item without a slot or a picture is logged and left out.
    void ShowItems(const std::vector<items::ItemPtr>& itemsData) override;

private:
    void Start() override;
    void OnDestroyed() override { presenter_.reset(); }

    virtual std::unique_ptr<IllegalItemsListPresenter> CreatePresenter() = 0;
    virtual void InitImages() = 0;
    virtual void ShowItem(const items::PassengerItemData& itemData, std::size_t index) = 0;

    std::unique_ptr<IllegalItemsListPresenter> presenter_;
};

}  // namespace velmora::waves
