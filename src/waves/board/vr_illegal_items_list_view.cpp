/*
 * Gives the terminal's board its behaviour: the presenter shows it as soon as a wave's items are
 * in place, and the view plays the effects and swaps the pictures on the quads.
 */
#include "waves/board/vr_illegal_items_list_view.h"

#include "engine/render/texture.h"

namespace velmora::waves {
namespace {

class VRIllegalItemsListPresenter final : public IllegalItemsListPresenter {
public:
    using IllegalItemsListPresenter::IllegalItemsListPresenter;

private:
    void OnItemsShowed() override { view_.Show(); }
};

}  // namespace

void VRIllegalItemsListView::Hide() {
    effect_.Clear();
    // An inactive board has nothing to make disappear, so no effect starts.
    if (poofable->GetObject().IsActive()) poofable->PoofOut().Subscribe(effect_);
}

void VRIllegalItemsListView::Show() {
    effect_.Clear();
    poofable->PoofIn().Subscribe(effect_);
}

std::unique_ptr<IllegalItemsListPresenter> VRIllegalItemsListView::CreatePresenter() {
    return std::make_unique<VRIllegalItemsListPresenter>(*this);
}

void VRIllegalItemsListView::InitImages() {
    // One blank texture serves all the quads.
    const auto blank = std::make_shared<Texture>(widthRender, heightRender);
    for (const auto& quad : quads) quad->OwnMaterial()->texture = blank;
}

void VRIllegalItemsListView::ShowItem(const items::PassengerItemData& itemData, std::size_t index) {
    // With more items than quads, at() throws, and ShowItems catches that and goes on with the
    // next item.
    quads.at(index)->OwnMaterial()->texture = itemData.GetImage();
}

}  // namespace velmora::waves
