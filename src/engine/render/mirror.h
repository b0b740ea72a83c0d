#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace velmora {

/// A flat looking glass around its object, which shows the main camera a true reflection. Like a quad, it is seen by
/// a viewer who looks along the object's +Z. It draws the scene a second time, but only while it is in view.
class Mirror final : public Component {
public:
    /// In metres.
    explicit Mirror(Vec2 size) : size_(size) {}

    /// What is reflected. It may include layers that the main camera leaves out, such as the player's own body.
    LayerMask layers = AllLayers;
    /// Of the picture, along its longer side.
    int pixels = 640;

private:
    void OnCreated() override;
    void LateUpdate() override;
    void OnDisabled() override;

    Vec2 size_;
    Ref<Camera> camera_;
    Ref<MeshRenderer> glass_;
};

}  // namespace velmora
