#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/box.h"
#include "engine/render/gl.h"

namespace velmora {

class Texture;

/// A square picture of distances to an edge, which lies at mid grey. Used only while drawing.
class DistanceField {
public:
    /// `reach` is the distance in pixels from the edge to black or white.
    DistanceField(int size, float reach) : size_(size), reach_(reach) {}

    void Write(glm::ivec2 corner, glm::ivec2 size, const std::uint8_t* rows, int pitch);
    void Bind();
    /// How fast the value changes with the texture coordinate, across an edge.
    float ValuePerUv() const { return float(size_) / (2 * reach_); }

private:
    int size_;
    float reach_;
    gl::Handle handle_{gl::Kind::Texture};
};

/// Draws the flat shapes of the interface in order, in as few calls as the order allows. Shapes are cut and
/// projected here, so neither a clip nor a transform ends a batch.
class QuadPainter {
public:
    struct Style {
        Color color;
        std::optional<Color> bottomColor;
        float radius = 0;
        float borderWidth = 0;
        Color borderColor;
        /// The width over which the edge fades.
        float blur = 0;
        const Texture* texture = nullptr;
        /// The part of a clockwise turn from the top that is drawn.
        float sweep = 1;
        /// Nothing else need be drawn here.
        std::optional<Box> only;
        /// Something opaque is about to cover this.
        std::optional<Box> covered;
    };

    QuadPainter();

    void Begin(gl::Depth depth);
    /// Where the shapes that follow lie, and what of them is kept, in their own units.
    void SetSpace(const Mat4& toClip, const std::optional<Box>& clip);
    void Shape(const Box& box, const Style& style);
    /// `boldness` moves the edge outwards, as a fraction of the field's reach.
    void Glyph(const Box& box, const Box& uv, DistanceField& field, Color color, float boldness);
    void End();

private:
    /// One program each: a software rasteriser pays for every branch of a shader, taken or not.
    enum class Ink { Flat, Rounded, Picture, Glyph };

    struct Corner {
        Vec4 position;
        /// For a shape, its offset from the centre; for a glyph, its place in the field.
        Vec2 point;
        /// Half width, half height, corner radius and border width.
        Vec4 shape;
        float edge;
        glm::u8vec4 color;
        glm::u8vec4 borderColor;
    };

    struct Batch {
        Ink ink;
        const Texture* texture;
        DistanceField* field;
        std::size_t end;
    };

    Corner ShapeCorner(Vec2 point, const Box& box, const Style& style) const;
    void AddPart(Ink ink, const Box& part, const Box& box, const Style& style);
    void AddFan(Ink ink, const Box& part, const Box& box, const Style& style);
    template <class MakeCorner>
    void AddQuad(const Box& box, MakeCorner makeCorner);
    void CloseBatch(Ink ink, const Texture* texture, DistanceField* field);
    Box Clipped(const Box& box) const { return clip_ ? box.Within(*clip_) : box; }

    gl::Depth depth_ = gl::Depth::Off;
    Mat4 toClip_{1};
    std::optional<Box> clip_;
    std::vector<Corner> corners_;
    std::vector<Batch> batches_;
    std::array<gl::Program, 4> programs_;
    gl::Handle buffer_{gl::Kind::Buffer};
    gl::Handle vertexArray_{gl::Kind::VertexArray};
};

}  // namespace velmora
