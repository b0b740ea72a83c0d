/*
 * Bends a mesh on the processor, as late as possible. SetPose stores the pose and works out rough
 * bounds from the bones' boxes; Points bends the vertices when first asked after a change, and
 * BindBuffer uploads them at most once for a pose while the buffer lasts. A pose has to be set
 * before either is called.
 */
#include "engine/render/posed_mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace velmora {
namespace {

// Leaves the normal's length as the bone makes it, so a scaling bone gives normals that aren't of
// unit length.
PosedMesh::Point Moved(const PosedMesh::Point& point, const Mat4& bone) {
    const auto turn = [&](Vec3 v) { return bone[0] * v.x + bone[1] * v.y + bone[2] * v.z; };
    return {turn(point.position) + bone[3], turn(point.normal)};
}

}  // namespace

bool PosedMesh::SetPose(const MeshPtr& mesh, std::span<const Mat4> bones, std::span<const float> shapes) {
    if (mesh == mesh_ && std::ranges::equal(bones, bones_) && std::ranges::equal(shapes, shapes_)) return false;
    mesh_ = mesh;
    bones_.assign(bones.begin(), bones.end());
    shapes_.assign(shapes.begin(), shapes.end());
    bent_ = uploaded_ = false;

    std::optional<Bounds> whole;
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
        const auto& rest = mesh->BoneBounds()[bone];
        if (!rest) continue;
        const Bounds moved = rest->Transformed(bones[bone]);
        whole = whole ? whole->Including(moved) : moved;
    }
    // The fallback is worked out even when it isn't used, so there has to be at least one bone.
    bounds_ = whole.value_or(Bounds{}.Transformed(bones.front()));
    return true;
}

std::span<const PosedMesh::Point> PosedMesh::Points() {
    if (bent_) return points_;
    bent_ = true;

    const MeshData& data = mesh_->Data();
    points_.resize(data.vertices.size());
    std::ranges::transform(data.vertices, points_.begin(), [](const Vertex& v) { return Point{v.position, v.normal}; });

    // Blend shapes come before the bones because their offsets are in the mesh's space.
    for (std::size_t shape = 0; shape < shapes_.size(); ++shape) {
        if (shapes_[shape] == 0) continue;
        for (const auto& offset : data.blendShapes[shape].offsets) {
            points_[offset.vertex].position += offset.position * shapes_[shape];
            points_[offset.vertex].normal += offset.normal * shapes_[shape];
        }
    }

    for (std::size_t i = 0; i < points_.size(); ++i) {
        const Vertex& vertex = data.vertices[i];
        // Kept apart from points_[i], since the second bone needs the unbent point too. A weight
        // of 51 gives a share of 0.2, which leaves 0.8 to the first bone.
        Point moved = Moved(points_[i], bones_[vertex.bones.x]);
        if (vertex.secondBoneWeight > 0) {
            const Point second = Moved(points_[i], bones_[vertex.bones.y]);
            const float share = float(vertex.secondBoneWeight) / 255;
            moved = {glm::mix(moved.position, second.position, share), glm::mix(moved.normal, second.normal, share)};
        }
        points_[i] = moved;
    }
    return points_;
}

void PosedMesh::BindBuffer() {
    // A buffer that doesn't exist is filled even if uploaded_ is set, so this is asked before Id.
    const bool current = uploaded_ && buffer_.Exists();
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Id());
    if (current) return;
    const auto points = Points();
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(points.size_bytes()), points.data(), GL_STREAM_DRAW);
    uploaded_ = true;
}

}  // namespace velmora
