#pragma once

#include "engine/core/color.h"
#include "engine/render/draw_hook.h"
#include "engine/scene/component.h"

namespace velmora {

struct VignetteParameters {
    /// The radius left clear, as a share of the way to the screen's corner. 0 covers everything.
    float apertureSize = 0.7f;
    /// The width of the soft edge, in the same measure.
    float feathering = 0.2f;
    Seconds easeIn = 300ms;
    Seconds easeOut = 300ms;
    Color color{0, 0, 0, 1};
};

/// Narrows the view to a tunnel, or blacks it out, under the interface. It moves on real time.
class Vignette final : public Component, public IScreenDrawing {
public:
    /// Eases from the present opening to the one asked for.
    void Begin(const VignetteParameters& parameters);
    void End() { closing_ = false; }

    /// 1 when nothing is covered.
    float Aperture() const { return aperture_; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;
    int ScreenOrder() const override;
    void DrawOverScreen() override;

    VignetteParameters parameters_;
    float aperture_ = 1;
    bool closing_ = false;
};

/// For painters: covers the edges of the target in use.
void PaintVignette(const VignetteParameters& parameters);

}  // namespace velmora
