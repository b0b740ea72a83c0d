#pragma once

#include "engine/render/scenery.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace velmora {

/// Looks along its object's +Z. While enabled it draws every frame, on the screen or into its target. For a single
/// photograph, keep it disabled and call Render.
class Camera final : public Component {
public:
    /// Vertical, in degrees. On a screen narrower than 16:9 the view grows taller, so that its sides are kept.
    float fieldOfView = 60;
    /// When set the view has no perspective, and this is half its height in metres.
    std::optional<float> orthographicSize;
    /// Replaces the projection that the other fields describe.
    std::optional<Mat4> customProjection;
    float nearClip = 0.05f;
    float farClip = 1000;

    LayerMask layers = AllLayers;
    /// Cameras draw from the lowest depth to the highest.
    int depth = 0;
    Background background = Background::Sky;
    Color backgroundColor{0, 0, 0, 0};
    /// Replaces the scene's light and shadows, as `Lighting::Studio` does for a photo booth.
    std::optional<Lighting> lighting;
    /// Darkens the corners of the screen a little.
    bool postProcessing = false;
    std::shared_ptr<RenderTexture> target;

    /// The running camera of the lowest depth that draws on the screen, the newest among equals; empty with none.
    static Ref<Camera> Main();

    /// Draws into the target now, enabled or not. Throws when there is none.
    void Render();

    /// In pixels from the bottom left; z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    /// The reverse of WorldToScreenPoint.
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// It starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

    /// Of the target or the screen.
    glm::ivec2 PixelSize() const;
    View GetView() const;
    Shot GetShot() const { return {GetView(), background, backgroundColor, lighting}; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    Mat4 Projection() const;
};

}  // namespace velmora
