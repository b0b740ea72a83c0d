#include "mobile/boards/mobile_wanted_pictures.h"

#include "mobile/api/mobile_state.h"
#include "mobile/hands/mobile_interactor.h"

namespace velmora::mobile {
namespace {

class MobileFaceIdentificationPresenter final : public passengers::FaceIdentificationPresenter {
public:
    explicit MobileFaceIdentificationPresenter(MobileFaceIdentificationView& view)
        : FaceIdentificationPresenter(view), view_(view) {}

    void Init() override {
        FaceIdentificationPresenter::Init();
        currentCameraNode_.Changes().Subscribe(subscriptions_, [this] { UpdateWantedPicturesVisibility(); });
        view_.OnPictureSelected().Subscribe(
            subscriptions_, [this](int index) { index == currentSelectedIndex_ ? ZoomOut() : ZoomIn(index); });
        rx::AnyOf(currentCameraNode_.Where([](int node) { return node != CameraNodes::Face; }),
                  view_.OnZoomedPictureSelected(), view_.mobileInteractor->OnObjectGrabbed())
            .Subscribe(subscriptions_, [this] { ZoomOut(); });
    }

private:
    bool ShouldShowPictures() const override {
        return FaceIdentificationPresenter::ShouldShowPictures() && currentCameraNode_.Value() == CameraNodes::Face;
    }

    void UpdateWantedPicturesVisibility() override {
        FaceIdentificationPresenter::UpdateWantedPicturesVisibility();
        if (ShouldShowPictures() && view_.mobileInteractor->HandIsEmpty()) view_.ZoomInPicture(0);
    }

    void ZoomIn(int index) {
        currentSelectedIndex_ = index;
        view_.ZoomInPicture(index);
        view_.mobileInteractor->ReleaseGrabbedObject();
    }

    void ZoomOut() {
        currentSelectedIndex_.reset();
        view_.ZoomOutPicture();
    }

    MobileFaceIdentificationView& view_;
    const ReactiveProperty<int> currentCameraNode_ = MobileProvider::GetCurrentCameraNode();
    std::optional<int> currentSelectedIndex_;
};

}  // namespace

std::unique_ptr<passengers::FaceIdentificationPresenter> MobileFaceIdentificationView::CreatePresenter() {
    return std::make_unique<MobileFaceIdentificationPresenter>(*this);
}

void MobileFaceIdentificationView::SetPicture(int index, std::shared_ptr<Texture> picture) {
    pictures.at(index)->pictureImage->texture = std::move(picture);
}

Observable<int> MobileFaceIdentificationView::OnPictureSelected() const {
    std::vector<Observable<int>> taps;
    for (const auto& picture : pictures) {
        taps.push_back(picture->button->OnClick().Select([index = int(taps.size())] { return index; }));
    }
    return rx::Merge(taps);
}

void MobileFaceIdentificationView::ZoomInPicture(int index) {
    for (const auto& picture : pictures) picture->Deselect();
    pictures.at(index)->Select();
    zoomInPicture->texture = pictures[index]->pictureImage->texture;
    selectedPictureContainer->SetActive(true);
}

void MobileFaceIdentificationView::ZoomOutPicture() {
    for (const auto& picture : pictures) picture->Deselect();
    selectedPictureContainer->SetActive(false);
}

}  // namespace velmora::mobile
