#pragma once

#include "engine/ui/controls.h"

namespace velmora::mobile {

/// Marks the button of the node that the camera is at.
class CameraButtonsView final : public Component {
public:
    /// By node.
    std::vector<Ref<Object>> marks;

private:
    void Start() override;
};

/// Brings the suitcase out of the tunnel.
class UILuggageScannerButtonView final : public Component {
public:
    Ref<ui::Button> button;

private:
    void Start() override;
};

}  // namespace velmora::mobile
