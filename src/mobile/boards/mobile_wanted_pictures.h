#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "passengers/wanted_board/face_identification.h"

namespace velmora::mobile {

class IMobileInteractor;

/// One wanted face as a button.
class WantedCriminalPicture final : public Component {
public:
    Ref<ui::Image> pictureImage;
    /// The frame, which shows the selection.
    Ref<ui::Image> backgroundImage;
    Ref<ui::Button> button;
    Color nonSelectedColor;
    Color selectedColor;

    void Select() { backgroundImage->color = selectedColor; }
    void Deselect() { backgroundImage->color = nonSelectedColor; }
};

/// The wanted faces on the screen, while the camera looks at the passenger's face. One opens large beside it.
class MobileFaceIdentificationView final : public passengers::FaceIdentificationView {
public:
    std::vector<Ref<WantedCriminalPicture>> pictures;
    Ref<Object> imagesContainer;
    Ref<ui::Image> zoomInPicture;
    Ref<ui::Button> zoomButton;
    Ref<Object> selectedPictureContainer;
    Ref<IMobileInteractor> mobileInteractor;

    void EnableWantedPictures() override { imagesContainer->SetActive(true); }
    void DisableWantedPictures() override { imagesContainer->SetActive(false); }

    Observable<int> OnPictureSelected() const;
    Observable<Unit> OnZoomedPictureSelected() const { return zoomButton->OnClick(); }
    void ZoomInPicture(int index);
    void ZoomOutPicture();

private:
    int GetImageAmount() const override { return int(pictures.size()); }
    void SetPicture(int index, std::shared_ptr<Texture> picture) override;
    std::unique_ptr<passengers::FaceIdentificationPresenter> CreatePresenter() override;
};

}  // namespace velmora::mobile
