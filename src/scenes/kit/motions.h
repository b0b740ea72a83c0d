#pragma once

#include "engine/ui/image.h"

// The small movements of the kit's pieces. They run on real time, so they go on in a pause.
namespace velmora::scenes::kit {

/// Springs its object up to full size each time it appears.
class PopInMotion final : public Component {
    void OnEnabled() override;
    void Update() override;

    Seconds shown_{};
};

/// Shows the lit face of a tab while its page is open.
class TabLight final : public Component {
public:
    Ref<Object> page;
    Ref<ui::Image> light;

private:
    void LateUpdate() override { light->SetEnabled(page && page->IsActiveSelf()); }
};

}  // namespace velmora::scenes::kit
