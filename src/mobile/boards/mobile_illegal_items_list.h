#pragma once

#include "engine/ui/image.h"
#include "waves/board/illegal_items_list.h"

namespace velmora::mobile {

struct MobileIllegalItemsConstants {
    static constexpr auto HideAfterItemDropDelay = 3s;
};

/// The wave's forbidden items on the screen: at the luggage, and while a passenger's item is in the hand.
class MobileIllegalItemsListView final : public waves::IllegalItemsListView {
public:
    /// Each stands on a tile, its parent, which is hidden while the slot is empty.
    std::vector<Ref<ui::Image>> images;
    Ref<Object> imagesContainer;

    void ShowItems(const std::vector<items::ItemPtr>& itemsData) override;
    void Show() override { imagesContainer->SetActive(true); }
    void Hide() override { imagesContainer->SetActive(false); }

private:
    std::unique_ptr<waves::IllegalItemsListPresenter> CreatePresenter() override;
    void InitImages() override;
    void ShowItem(const items::PassengerItemData& itemData, std::size_t index) override;
};

}  // namespace velmora::mobile
