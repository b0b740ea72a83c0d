#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/render/gl.h"
#include "engine/render/mesh_data.h"

namespace velmora {

/// Triangles ready to be drawn, shared as `std::shared_ptr<const Mesh>`. Those with a vertex that is not opaque are
/// glass: they are blended over what lies behind, and cast no shadow.
class Mesh {
public:
    /// Throws when an index, a bone or a blend shape points outside the data.
    explicit Mesh(MeshData data);
    /// The same, sharing data that others keep too; it is copied only if its glass is not already at the end.
    explicit Mesh(std::shared_ptr<const MeshData> data);

    /// A white rectangle around the origin that shows a whole texture to a viewer who looks along +Z.
    static std::shared_ptr<const Mesh> Quad(Vec2 size = Vec2(1));

    /// The opaque triangles come first.
    const MeshData& Data() const { return *data_; }
    const Bounds& LocalBounds() const { return bounds_; }
    int TriangleCount() const { return int(data_->indices.size() / 3); }
    int OpaqueTriangleCount() const { return opaqueTriangles_; }
    Vec3 GlassCenter() const { return glassCenter_; }
    std::optional<int> FindBlendShape(std::string_view name) const;

    /// For each bone, the rest bounds of what it moves, under any blend shape. A mesh without bones has one entry.
    std::span<const std::optional<Bounds>> BoneBounds() const { return boneBounds_; }

    /// For painters: binds the vertex and index buffers, uploading them the first time.
    void BindBuffers() const;

private:
    void Validate() const;
    void MoveGlassToTheEnd();
    void Measure();

    std::shared_ptr<const MeshData> data_;
    Bounds bounds_;
    Vec3 glassCenter_;
    std::vector<std::optional<Bounds>> boneBounds_;
    int opaqueTriangles_ = 0;
    mutable gl::Handle vertexBuffer_{gl::Kind::Buffer};
    mutable gl::Handle indexBuffer_{gl::Kind::Buffer};
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace velmora
