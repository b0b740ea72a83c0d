#pragma once

#include "engine/render/renderer.h"
#include "items/api/poofable.h"
#include "waves/board/illegal_items_list.h"

namespace velmora::waves {

/// The board that hangs in the terminal, with one quad for each picture. It shows from the first wave on.
class VRIllegalItemsListView final : public IllegalItemsListView {
public:
    std::vector<Ref<MeshRenderer>> quads;
    Ref<items::BasePoofable> poofable;

    void Hide() override;
    void Show() override;

private:
    std::unique_ptr<IllegalItemsListPresenter> CreatePresenter() override;
    void InitImages() override;
    void ShowItem(const items::PassengerItemData& itemData, std::size_t index) override;

    /// The one effect now playing: a disappearance that ran to its end would take the next wave's board with it.
    CompositeDisposable effect_;
};

}  // namespace velmora::waves
