#include "mobile/boards/mobile_illegal_items_list.h"

#include "mobile/api/mobile_state.h"

namespace velmora::mobile {
namespace {

class MobileIllegalItemsListPresenter final : public waves::IllegalItemsListPresenter {
public:
    explicit MobileIllegalItemsListPresenter(waves::IIllegalItemsListView& view) : IllegalItemsListPresenter(view) {
        MobileProvider::OnItemGrabbed().Subscribe(disposables_, [this] {
            hasItemGrabbed_ = true;
            ShowIfFilled();
        });
        MobileProvider::OnItemReleased().Subscribe(disposables_, [this] { OnItemReleased(); });
        currentCameraIndex_.Changes().Subscribe(disposables_,
                                                [this] { IsAtLuggage() ? ShowIfFilled() : view_.Hide(); });
    }

private:
    void OnSpawnNewWave(const waves::OnSpawnNewWaveEvent& event) override {
        itemsShowed_ = false;
        IllegalItemsListPresenter::OnSpawnNewWave(event);
    }

    void OnItemsShowed() override {
        itemsShowed_ = true;
        if (hasItemGrabbed_ || IsAtLuggage()) view_.Show();
    }

    void OnItemReleased() {
        hasItemGrabbed_ = false;
        if (IsAtLuggage() || !itemsShowed_) return;
        hideTimer_.Clear();
        rx::Timer(MobileIllegalItemsConstants::HideAfterItemDropDelay).Subscribe(hideTimer_, [this] { view_.Hide(); });
    }

    void ShowIfFilled() {
        hideTimer_.Clear();
        if (itemsShowed_) view_.Show();
    }

    bool IsAtLuggage() const { return currentCameraIndex_.Value() == CameraNodes::Luggage; }

    const ReactiveProperty<int> currentCameraIndex_ = MobileProvider::GetCurrentCameraNode();
    bool itemsShowed_ = false;
    bool hasItemGrabbed_ = false;
    CompositeDisposable hideTimer_;
};

}  // namespace

std::unique_ptr<waves::IllegalItemsListPresenter> MobileIllegalItemsListView::CreatePresenter() {
    return std::make_unique<MobileIllegalItemsListPresenter>(*this);
}

void MobileIllegalItemsListView::InitImages() {
    for (const auto& image : images) image->GetObject().Parent()->SetActive(false);
}

void MobileIllegalItemsListView::ShowItems(const std::vector<items::ItemPtr>& itemsData) {
    InitImages();
    IllegalItemsListView::ShowItems(itemsData);
}

void MobileIllegalItemsListView::ShowItem(const items::PassengerItemData& itemData, std::size_t index) {
    auto& image = *images.at(index);
    image.texture = itemData.GetImage();
    image.GetObject().Parent()->SetActive(true);
}

}  // namespace velmora::mobile
