#pragma once

#include "engine/render/mesh.h"

namespace velmora {

/// A mesh bent by bones and blend shapes, in the world's space. The processor bends it, once for a pose and only
/// when it is asked for, so that the shadow, every camera and the outline share the work.
class PosedMesh {
public:
    struct Point {
        Vec3 position;
        Vec3 normal;
    };

    /// `bones` take the mesh's space to the world's, one for each of Mesh::BoneBounds; `shapes` are weights from 0 to
    /// 1, one for each blend shape. Returns whether that differs from the pose before.
    bool SetPose(const MeshPtr& mesh, std::span<const Mat4> bones, std::span<const float> shapes);

    const Bounds& WorldBounds() const { return bounds_; }
    bool IsMirrored() const { return glm::determinant(glm::mat3(bones_.front())) < 0; }
    /// One for each vertex of the mesh.
    std::span<const Point> Points();
    /// For painters: binds an array buffer that holds the points.
    void BindBuffer();

private:
    MeshPtr mesh_;
    std::vector<Mat4> bones_;
    std::vector<float> shapes_;
    Bounds bounds_;
    std::vector<Point> points_;
    gl::Handle buffer_{gl::Kind::Buffer};
    bool bent_ = false;
    bool uploaded_ = false;
};

}  // namespace velmora
