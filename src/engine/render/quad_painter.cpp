/*
 * Gathers boxes, pictures and glyphs as triangles and draws them in batches, in the order they
 * were added. Begin empties the lists, SetSpace applies to whatever is added after it, Shape and
 * Glyph append corners, and End uploads and draws them. Corners are taken to clip space as they
 * are added, so shapes from different spaces can share a draw call. Batches hold plain pointers to
 * their textures and fields, which have to live until End.
 */
#include "engine/render/quad_painter.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/texture.h"

namespace velmora {
namespace {

// Colours are multiplied by their alpha here, as the blending set in End expects.
constexpr auto VertexShader = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aPoint;
layout(location = 2) in vec4 aShape;
layout(location = 3) in float aEdge;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aBorderColor;
out vec2 point;
out vec4 color;
flat out vec4 shape;
flat out float edge;
flat out vec4 borderColor;
void main() {
    gl_Position = aPosition;
    point = aPoint;
    shape = aShape;
    edge = aEdge;
    color = vec4(aColor.rgb * aColor.a, aColor.a);
    borderColor = vec4(aBorderColor.rgb * aBorderColor.a, aBorderColor.a);
}
)";

constexpr auto FlatShader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; }
)";

// `inside` is the distance to the rounded outline, positive within it. For a box of 100 x 40 with
// a radius of 10 it is 20 at the centre, 0 in the middle of a side and about -4.1 at the square
// corner. The edge softens over the blur or one pixel, whichever is larger, and reaches 0.6 of
// that to either side. The test for a border width above 0 keeps a borderless shape from getting a
// faint line, as the clamp gives 0.5 right at the outline.
constexpr auto RoundedShader = R"(
in vec2 point;
in vec4 color;
flat in vec4 shape;
flat in float edge;
flat in vec4 borderColor;
uniform sampler2D picture;
uniform float mipBias;
out vec4 result;
void main() {
    vec2 beyond = abs(point) - shape.xy + shape.z;
    float inside = shape.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    float pixel = length(vec2(dFdx(point.x), dFdy(point.x)));
    float perUnit = 1.0 / max(edge, pixel);
    vec4 fill = color;
#ifdef PICTURE
    fill *= texture(picture, point / shape.xy * 0.5 + 0.5, mipBias);
#endif
    float border = shape.w > 0.0 ? clamp((shape.w - inside) * perUnit + 0.5, 0.0, 1.0) : 0.0;
    fill = borderColor * border + fill * (1.0 - borderColor.a * border);
    result = fill * smoothstep(-0.6, 0.6, inside * perUnit);
}
)";

// `pixel` is how much the field changes across one pixel; 0.7071 makes up for adding both axes.
// Capping it at twice the edge keeps the empty field around tiny glyphs invisible: a value of 0
// gives -edge / (2 * edge) + 0.5 = 0, where a larger divisor would leave a haze over the whole
// quad.
constexpr auto GlyphShader = R"(
in vec2 point;
in vec4 color;
flat in float edge;
uniform sampler2D picture;
uniform float fieldPerUv;
out vec4 result;
void main() {
    float pixel = 0.7071 * fieldPerUv * length(vec4(dFdx(point), dFdy(point)));
    float inside = textureLod(picture, point, 0.0).r - edge;
    result = color * clamp(inside / min(pixel, 2.0 * edge) + 0.5, 0.0, 1.0);
}
)";

/// Room around a shape for its smoothed edge, in its own units.
constexpr float EdgeRoom = 1;
/// The middle of a shape larger than this is worth a draw call of its own with the cheapest shader.
constexpr float LargeArea = 160 * 160;
// A multiple of 8, so that a step falls on each corner of the box; otherwise a triangle's straight
// side would cut the corner off.
constexpr int FanStepsPerTurn = 48;

}  // namespace

void DistanceField::Bind() {
    const bool isNew = !handle_.Exists();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, handle_.Id());
    if (!isNew) return;
    // A new texture's contents are undefined, so it is filled with 0, the value for outside a
    // glyph.
    const std::vector<std::uint8_t> outside(std::size_t(size_) * size_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size_, size_, 0, GL_RED, GL_UNSIGNED_BYTE, outside.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void DistanceField::Write(glm::ivec2 corner, glm::ivec2 size, const std::uint8_t* rows, int pitch) {
    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, rows);
    // Back to the defaults, since these settings apply to every later upload.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// In the order of Ink, which End uses as the index. The shader's text starts with a line break,
// and that ends the #define.
QuadPainter::QuadPainter()
    : programs_{gl::Program(VertexShader, FlatShader), gl::Program(VertexShader, RoundedShader),
                gl::Program(VertexShader, std::string("#define PICTURE") + RoundedShader),
                gl::Program(VertexShader, GlyphShader)} {}

void QuadPainter::Begin(gl::Depth depth) {
    depth_ = depth;
    corners_.clear();
    batches_.clear();
}

void QuadPainter::SetSpace(const Mat4& toClip, const std::optional<Box>& clip) {
    toClip_ = toClip;
    clip_ = clip;
}

void QuadPainter::Shape(const Box& box, const Style& wanted) {
    Style style = wanted;
    const Vec2 size = box.Size();
    // A box of 100 x 40 that asks for a radius of 30 gets 20, which makes its ends half circles.
    style.radius = std::min({style.radius, size.x / 2, size.y / 2});
    Box whole = box.Grown(EdgeRoom + style.blur * 0.6f);
    whole = Clipped(style.only ? whole.Within(*style.only) : whole);
    if (box.IsEmpty() || whole.IsEmpty()) return;

    const Ink ink = style.texture ? Ink::Picture : Ink::Rounded;
    if (style.sweep < 1) return AddFan(ink, whole, box, style);

    // How far in the plain middle begins. A rounded corner cuts about 0.29 of its radius off each
    // side of an inscribed rectangle, hence 0.3; the blur's inner half and the smoothing need room
    // as well.
    const float rim = std::max(style.radius * 0.3f + style.borderWidth, style.blur * 0.6f) + 2 * EdgeRoom;
    const Box middle = style.covered.value_or(box.Grown(-rim)).Within(whole);
    // A 200 x 100 box, at 20000, stays in one part, while 200 x 200 is split. A covered middle is
    // left out at any size.
    if (style.texture || middle.IsEmpty() || (!style.covered && size.x * size.y < LargeArea))
        return AddPart(ink, whole, box, style);

    if (!style.covered && style.color.a > 0) AddPart(Ink::Flat, middle, box, style);
    const std::array xs{whole.min.x, middle.min.x, middle.max.x, whole.max.x};
    const std::array ys{whole.min.y, middle.min.y, middle.max.y, whole.max.y};
    // Eight parts that meet corner to corner, since a corner on another part's side would leave cracks.
    for (int cell = 0; cell < 9; ++cell) {
        const int x = cell % 3, y = cell / 3;
        if (cell != 4) AddPart(ink, {{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}}, box, style);
    }
}

// The texture position is measured in the uncut box, so a clipped glyph loses a piece instead of
// being squeezed. More boldness lowers the edge, which thickens the strokes; it has to stay below
// 1 to keep the edge above 0.
void QuadPainter::Glyph(const Box& box, const Box& uv, DistanceField& field, Color color, float boldness) {
    const glm::u8vec4 pixel = ToPixel(color);
    AddQuad(Clipped(box), [&](Vec2 point) {
        return Corner{
            toClip_ * Vec4(point, 0, 1), uv.At((point - box.min) / box.Size()), {}, 0.5f - boldness / 2, pixel};
    });
    CloseBatch(Ink::Glyph, nullptr, &field);
}

QuadPainter::Corner QuadPainter::ShapeCorner(Vec2 point, const Box& box, const Style& style) const {
    const Color color =
        Lerp(style.bottomColor.value_or(style.color), style.color, InverseLerp(box.min.y, box.max.y, point.y));
    return {toClip_ * Vec4(point, 0, 1),
            point - box.Center(),
            Vec4(box.Size() * 0.5f, style.radius, style.borderWidth),
            style.blur,
            ToPixel(color),
            ToPixel(style.borderColor)};
}

template <class MakeCorner>
void QuadPainter::AddQuad(const Box& box, MakeCorner makeCorner) {
    if (box.IsEmpty()) return;
    const Corner a = makeCorner(box.min), b = makeCorner({box.max.x, box.min.y});
    const Corner c = makeCorner(box.max), d = makeCorner({box.min.x, box.max.y});
    corners_.insert(corners_.end(), {a, b, c, a, c, d});
}

void QuadPainter::AddPart(Ink ink, const Box& part, const Box& box, const Style& style) {
    AddQuad(part, [&](Vec2 point) { return ShapeCorner(point, box, style); });
    CloseBatch(ink, style.texture, nullptr);
}

void QuadPainter::AddFan(Ink ink, const Box& part, const Box& box, const Style& style) {
    const auto corner = [&](Vec2 point) { return ShapeCorner(glm::clamp(point, part.min, part.max), box, style); };
    const auto rim = [&](int step) {
        const float angle = 2 * Pi * std::min(float(step) / FanStepsPerTurn, style.sweep);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        const Vec2 toSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
        return corner(box.Center() + toSquare * (box.Size() * 0.5f + EdgeRoom));
    };
    for (int step = 0; float(step) < style.sweep * FanStepsPerTurn; ++step)
        corners_.insert(corners_.end(), {corner(box.Center()), rim(step), rim(step + 1)});
    CloseBatch(ink, style.texture, nullptr);
}

// A batch stores just its end and begins where the one before it ends. Replacing the last batch
// therefore extends it: two alike quads in a row end at 12 as one draw. Only neighbours are
// joined, which keeps the painting order.
void QuadPainter::CloseBatch(Ink ink, const Texture* texture, DistanceField* field) {
    const Batch* last = batches_.empty() ? nullptr : &batches_.back();
    if (corners_.size() == (last ? last->end : 0)) return;
    if (last && last->ink == ink && last->texture == texture && last->field == field) batches_.pop_back();
    batches_.push_back({ink, texture, field, corners_.size()});
}

void QuadPainter::End() {
    if (batches_.empty()) return;
    gl::SetState(gl::Blend::Premultiplied, depth_);
    glBindVertexArray(vertexArray_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners_.size() * sizeof(Corner)), corners_.data(), GL_STREAM_DRAW);

    // Counts up with each call, so the calls have to follow the locations in VertexShader. Bytes
    // are normalised to 0 to 1.
    GLuint location = 0;
    const auto attribute = [&](int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Corner),
                              reinterpret_cast<void*>(offset));
    };
    attribute(4, GL_FLOAT, offsetof(Corner, position));
    attribute(2, GL_FLOAT, offsetof(Corner, point));
    attribute(4, GL_FLOAT, offsetof(Corner, shape));
    attribute(1, GL_FLOAT, offsetof(Corner, edge));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(Corner, color));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(Corner, borderColor));

    std::size_t begin = 0;
    for (const Batch& batch : batches_) {
        gl::Program& program = programs_[std::size_t(batch.ink)];
        program.Use();
        if (batch.texture) {
            batch.texture->Bind();
            program.Set("mipBias", batch.texture->mipMapBias);
        }
        if (batch.field) {
            batch.field->Bind();
            program.Set("fieldPerUv", batch.field->ValuePerUv());
        }
        glDrawArrays(GL_TRIANGLES, GLint(begin), GLsizei(batch.end - begin));
        begin = batch.end;
    }
    glBindVertexArray(0);
}

}  // namespace velmora
