/*
 * Gathers coloured quads as loose triangles and draws them in one blended call. Corners pile up in
 * one shared list through AddQuad until Paint uploads them, draws them with a single texture and
 * view, and empties the list, so quads for different textures need a Paint between them. The
 * built-in shapes are computed pixel by pixel on the CPU when first asked for, then kept.
 */
#include "engine/render/sprite_painter.h"

#include <GLES3/gl3.h>

namespace velmora {
namespace {

constexpr int ShapeSize = 128;

constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 paint;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 color;
void main() {
    uv = texturePoint;
    color = paint;
    gl_Position = viewProjection * vec4(position, 1.0);
})";

constexpr const char* FragmentShader = R"(
in vec2 uv;
in vec4 color;
uniform sampler2D picture;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

/// Opaque where the distance to the shape's edge is negative.
Color Inside(float distance, float brightness = 1) {
    // A pixel is 2/128 wide here, so the edge is one and a half pixels: alpha is 1 at a distance
    // of -0.012, 0.5 at 0 and 0 at 0.012.
    constexpr float EdgeWidth = 3.f / ShapeSize;
    return {brightness, brightness, brightness, Clamp01(0.5f - distance / EdgeWidth)};
}

/// The point runs from -1 to 1, upwards and to the right.
Color Sample(SpriteShape shape, Vec2 point) {
    constexpr float Radius = 0.94f;
    const float distance = glm::length(point);
    const Vec2 folded = glm::abs(point);
    switch (shape) {
        case SpriteShape::Ball:
            return Inside(distance - Radius,
                          1 - 0.2f * glm::smoothstep(0.5f, 1.4f, glm::distance(point, Vec2(-0.25f, 0.4f))));
        case SpriteShape::Glow: return {1, 1, 1, 1 - glm::smoothstep(0.f, 1.f, distance)};
        // Powers below 1 bend the sides inwards: the arms reach 0.9 along an axis, but (0.3, 0.3)
        // already gives 0.97 - 0.94 and is outside.
        case SpriteShape::Star: return Inside(std::pow(folded.x, 0.6f) + std::pow(folded.y, 0.6f) - Radius);
        // The inner square reaches 0.74 and is rounded by 0.2, so (0.94, 0) lies exactly on the
        // edge.
        case SpriteShape::Square: return Inside(glm::length(glm::max(folded - (Radius - 0.2f), 0.f)) - 0.2f);
        case SpriteShape::Ring: return Inside(std::abs(distance - (Radius - 0.08f)) - 0.08f);
    }
    return {};
}

Image Drawn(SpriteShape shape) {
    Image image(ShapeSize, ShapeSize);
    for (int y = 0; y < ShapeSize; ++y) {
        for (int x = 0; x < ShapeSize; ++x) {
            // Row 0 is the top, so y is turned over, and the half picks pixel centres: pixel (0,
            // 0) samples (-0.992, 0.992).
            const Vec2 point = (Vec2(x, ShapeSize - 1 - y) + 0.5f) * (2.f / ShapeSize) - 1.f;
            image.At(x, y) = ToPixel(Sample(shape, point));
        }
    }
    return image;
}

}  // namespace

SpritePainter::SpritePainter() : program_(VertexShader, FragmentShader) {}

SpritePainter& SpritePainter::Get() {
    static SpritePainter painter;
    return painter;
}

Pixel SpritePainter::Blended(Color color, bool additive) {
    return ToPixel({color.r * color.a, color.g * color.a, color.b * color.a, additive ? 0 : color.a});
}

void SpritePainter::AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    // The triangles a-b-c and c-b-d share the diagonal b-c, which is why the order has to be a Z.
    corners_.insert(corners_.end(), {a, b, c, c, b, d});
}

void SpritePainter::Paint(const View& view, const Texture& texture) {
    program_.Use();
    program_.Set("viewProjection", view.viewProjection);
    texture.Bind();
    gl::SetState(gl::Blend::Premultiplied, gl::Depth::Test);

    glBindVertexArray(vertexArray_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners_.size() * sizeof(Corner)), corners_.data(), GL_STREAM_DRAW);
    gl::Feed(0, 3, gl::Number::Float, sizeof(Corner), offsetof(Corner, position));
    gl::Feed(1, 2, gl::Number::Float, sizeof(Corner), offsetof(Corner, uv));
    gl::Feed(2, 4, gl::Number::ByteFraction, sizeof(Corner), offsetof(Corner, color));
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(corners_.size()));
    corners_.clear();
}

const Texture& SpritePainter::TextureOf(SpriteShape shape) {
    // The check comes first because the argument of try_emplace is evaluated even when the key
    // exists, which would draw the shape again.
    if (!shapes_.contains(shape)) shapes_.try_emplace(shape, Drawn(shape));
    return shapes_.at(shape);
}

}  // namespace velmora
