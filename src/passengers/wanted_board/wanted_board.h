#pragma once

#include "engine/interaction/grab_interactable.h"
#include "engine/render/renderer.h"
#include "passengers/wanted_board/face_identification.h"

namespace velmora::items {
class Respawnable;
}

namespace velmora::passengers {

/// The wanted board that hangs in the booth, and can be taken down for a closer look.
class VRFaceIdentificationView final : public FaceIdentificationView {
public:
    std::vector<Ref<Renderer>> quads;
    /// What is shown and hidden. It is not this component's own object.
    Ref<Object> board;
    Ref<items::Respawnable> respawnable;
    Ref<GrabInteractable> grabInteractable;

    void DisableWantedPictures() override;
    void EnableWantedPictures() override;

private:
    int GetImageAmount() const override { return int(quads.size()); }
    void SetPicture(int index, std::shared_ptr<Texture> picture) override;
    void OnStart() override;
};

}  // namespace velmora::passengers
