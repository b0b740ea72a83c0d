#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/color.h"

namespace velmora {

class Texture;

/// How a mesh is shaded, over the colours of its vertices. Renderers share one by `std::shared_ptr`.
struct Material {
    /// Multiplies every colour. With an alpha under 1 the mesh is seen through.
    Color color;
    /// `tints[0]` multiplies the vertices marked with tint 1, and so on.
    std::array<Color, 4> tints;

    /// Multiplies the colours. It repeats when it is moved or scaled.
    std::shared_ptr<Texture> texture;
    Vec2 textureOffset{0};
    Vec2 textureScale{1};
    /// Whether what lies behind shows through where the texture is transparent.
    bool transparent = false;

    /// Light that the surface gives off in its own colours: white is a lamp switched on.
    Color emission{0, 0, 0, 1};
    /// 0 is lit by the scene; 1 shows the colours as they are (a screen, a mirror).
    float glow = 0;
    /// From matt to glossy, 0 to 1.
    float smoothness = 0.25f;
    /// A sheen along the silhouette, as strong as its alpha. A higher power keeps it thinner.
    Color rimColor{0.9f, 0.9f, 0.9f, 0.1f};
    float rimPower = 4;
    /// The share of the mesh, from its left, that is covered in `progressColor`.
    float progress = 0;
    Color progressColor = Color::Hex(0xFFC43D);

    /// The same values by name, for effects whose property is data: "_BaseColor", "_EmissionColor", "_RimColor";
    /// "_RimPower", "_Smoothness", "_Glow", "_ConfirmationProgress", "_OffsetX", "_OffsetY".
    /// Reading any other name gives nothing, and setting it does nothing.
    std::optional<Color> GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    std::optional<float> GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    /// The offset of the texture by name: "_BaseMap" is `texture`, and any other name does nothing.
    void SetTextureOffset(std::string_view map, Vec2 offset);

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }
    bool IsSeenThrough() const { return transparent || color.a < 1; }
    bool operator==(const Material&) const = default;
};

/// A line drawn around a renderer's silhouette.
struct Outline {
    Color color = Color::Hex(0x7CC6F2);
    /// In pixels of a picture 720 high.
    float width = 4;

    bool operator==(const Outline&) const = default;
};

}  // namespace velmora
