#pragma once

#include <map>

#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace velmora {

enum class SpriteShape {
    /// A shaded toy ball: smoke, droplets, crumbs.
    Ball,
    /// Bright in the middle and fading outwards: fire, mist.
    Glow,
    /// A four-pointed sparkle.
    Star,
    /// Confetti.
    Square,
    Ring,
};

/// Paints unlit, blended quads in the world, for particles, lines and trails.
class SpritePainter {
public:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        /// Premultiplied: with no alpha it only adds light.
        Pixel color;
    };

    static SpritePainter& Get();
    static Pixel Blended(Color color, bool additive = false);

    /// The corners go in the order of a Z.
    void AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);
    /// Draws the quads added since the last call.
    void Paint(const View& view, const Texture& texture);
    /// White, to be coloured by the corners.
    const Texture& TextureOf(SpriteShape shape);

private:
    SpritePainter();

    gl::Program program_;
    gl::Handle vertexArray_{gl::Kind::VertexArray};
    gl::Handle buffer_{gl::Kind::Buffer};
    std::vector<Corner> corners_;
    std::map<SpriteShape, Texture> shapes_;
};

}  // namespace velmora
