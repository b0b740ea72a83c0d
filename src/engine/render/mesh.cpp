/*
 * Checks mesh data, orders it and measures it once, at construction, and uploads it when it is
 * first bound. The order of those steps matters: sorting and measuring index the data unchecked,
 * and the glass centre needs the count of opaque triangles. The data may be shared with others, so
 * reordering replaces it with a copy.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/error.h"

namespace velmora {
namespace {

void Grow(std::optional<Bounds>& bounds, Vec3 point) {
    bounds = bounds ? bounds->Including({point, point}) : Bounds{point, point};
}

template <class T>
void BindFilled(GLenum target, gl::Handle& buffer, const std::vector<T>& contents) {
    // Must be asked before `Id`, which makes the buffer; afterwards it would always seem filled
    // and never get its contents.
    const bool filled = buffer.Exists();
    glBindBuffer(target, buffer.Id());
    if (!filled) glBufferData(target, GLsizeiptr(contents.size() * sizeof(T)), contents.data(), GL_STATIC_DRAW);
}

}  // namespace

Mesh::Mesh(MeshData data) : Mesh(std::make_shared<const MeshData>(std::move(data))) {}

// At least one entry, so that vertices with the default bone 0 pass the check in a mesh without
// bones.
Mesh::Mesh(std::shared_ptr<const MeshData> data)
    : data_(std::move(data)), boneBounds_(std::max<std::size_t>(data_->bones.size(), 1)) {
    Validate();
    MoveGlassToTheEnd();
    Measure();
}

MeshPtr Mesh::Quad(Vec2 size) {
    // From corner 0, up to 2 and then right to 1: the cross product points along -Z, towards the
    // viewer, as the normals do.
    MeshData data{.indices = {0, 2, 1, 1, 2, 3}};
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        data.vertices.push_back({.position = Vec3((uv - 0.5f) * size, 0), .normal = -axis::Forward, .uv = uv});
    }
    return std::make_shared<Mesh>(std::move(data));
}

std::optional<int> Mesh::FindBlendShape(std::string_view name) const {
    const auto found = std::ranges::find(data_->blendShapes, name, &BlendShape::name);
    if (found == data_->blendShapes.end()) return std::nullopt;
    return int(found - data_->blendShapes.begin());
}

// The index buffer's binding belongs to the bound vertex array, so bind that first. The vertex
// buffer is left bound for `gl::Feed`.
void Mesh::BindBuffers() const {
    BindFilled(GL_ARRAY_BUFFER, vertexBuffer_, data_->vertices);
    BindFilled(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, data_->indices);
}

void Mesh::Validate() const {
    const MeshData& data = *data_;
    const auto require = [](bool holds, const char* fault) {
        if (!holds) throw ArgumentException(fault);
    };
    require(data.indices.size() % 3 == 0, "A mesh ends in the middle of a triangle");
    for (const auto index : data.indices) require(index < data.vertices.size(), "A triangle names a missing vertex");
    for (const Vertex& vertex : data.vertices) {
        // The second bone must exist even where its weight is 0.
        require(std::max(vertex.bones.x, vertex.bones.y) < boneBounds_.size(), "A vertex names a missing bone");
    }
    for (const BlendShape& shape : data.blendShapes) {
        for (const auto& offset : shape.offsets) {
            require(offset.vertex < data.vertices.size(), "A blend shape names a missing vertex");
        }
    }
}

void Mesh::MoveGlassToTheEnd() {
    const MeshData& data = *data_;
    std::vector<std::uint32_t> opaque, glass;
    for (std::size_t first = 0; first < data.indices.size(); first += 3) {
        const auto corners = std::span(data.indices).subspan(first, 3);
        // One corner that is not opaque makes the whole triangle glass.
        const bool isGlass = std::ranges::any_of(corners, [&](auto i) { return data.vertices[i].color.a < 255; });
        auto& group = isGlass ? glass : opaque;
        group.insert(group.end(), corners.begin(), corners.end());
    }
    opaqueTriangles_ = int(opaque.size() / 3);
    // Each group keeps its own order: glass, opaque A, opaque B becomes A, B, glass, with an
    // opaque count of 2.
    opaque.insert(opaque.end(), glass.begin(), glass.end());
    // Already in order, so the shared data is kept without a copy.
    if (opaque == data.indices) return;
    auto sorted = std::make_shared<MeshData>(data);
    sorted->indices = std::move(opaque);
    data_ = std::move(sorted);
}

void Mesh::Measure() {
    const MeshData& data = *data_;
    const auto growBones = [this](const Vertex& vertex, Vec3 point) {
        Grow(boneBounds_[vertex.bones.x], point);
        // A bone that moves no vertex keeps an empty entry.
        if (vertex.secondBoneWeight > 0) Grow(boneBounds_[vertex.bones.y], point);
    };

    std::optional<Bounds> whole;
    for (const Vertex& vertex : data.vertices) {
        Grow(whole, vertex.position);
        growBones(vertex, vertex.position);
    }
    bounds_ = whole.value_or(Bounds{});

    std::optional<Bounds> glass;
    for (const auto index : std::span(data.indices).subspan(3 * opaqueTriangles_)) {
        Grow(glass, data.vertices[index].position);
    }
    // Without glass, this is the centre of the whole mesh.
    glassCenter_ = glass.value_or(bounds_).Center();

    for (const BlendShape& shape : data.blendShapes) {
        for (const auto& offset : shape.offsets) {
            const Vertex& vertex = data.vertices[offset.vertex];
            // The shape at full strength. The rest position is already in the box, so strengths
            // between 0 and 1 fall inside it as well.
            growBones(vertex, vertex.position + offset.position);
        }
    }
}

}  // namespace velmora
