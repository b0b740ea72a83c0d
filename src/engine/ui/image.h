#pragma once

#include <memory>
#include <optional>

#include "engine/ui/graphic.h"

namespace velmora {
class Texture;
}

namespace velmora::ui {

/// A rounded rectangle, plain or showing a texture.
class Image final : public Placeable<Image, Graphic> {
public:
    /// As a corner radius: a circle or a pill.
    static constexpr float Round = 1e6f;

    /// Which way the image grows with `fillAmount`. `Clockwise` begins at the top.
    enum class Fill { Rightwards, Leftwards, Upwards, Downwards, Clockwise };

    struct Shadow {
        Color color{0, 0, 0, 0};
        float blur = 0;
        Vec2 offset{0};
    };

    explicit Image(Color tint = {}, float cornerRadius = 0) : cornerRadius(cornerRadius) { color = tint; }

    float cornerRadius;
    /// Shades from `color` at the top to this.
    std::optional<Color> bottomColor;
    float borderWidth = 0;
    Color borderColor;
    Shadow shadow;

    /// Multiplied by `color`. It keeps its proportions, centred in the rectangle.
    std::shared_ptr<Texture> texture;
    /// A picture slot draws nothing until it has a texture.
    bool needsTexture = false;

    Fill fill = Fill::Rightwards;
    float fillAmount = 1;

    /// On a screen canvas, keeps touches from what lies behind.
    bool blocksTouches = false;

    Image& Colored(Color value) { return Set(color, value); }
    Image& Rounded(float radius = Round) { return Set(cornerRadius, radius); }
    Image& Bordered(float width, Color value) { return Set(borderWidth, width).Set(borderColor, value); }
    Image& Shadowed(Shadow value) { return Set(shadow, value); }
    Image& Blocking() { return Set(blocksTouches, true); }

    void Paint(Brush& brush, const Box& box) override;
};

}  // namespace velmora::ui
