#pragma once

#include "engine/render/scenery.h"

namespace velmora {

enum class Triangles { Opaque, Glass, All };

/// Hands meshes to the program in use, each run of the same mesh in one instanced call.
class MeshBatcher {
public:
    using Batch = std::span<const MeshDraw* const>;

    /// Reorders the draws and cuts them into batches. With `byMaterial`, a batch also has equal materials.
    static std::vector<Batch> Group(std::vector<const MeshDraw*>& draws, bool byMaterial);

    /// Returns the number of triangles drawn.
    int Draw(Batch batch, Triangles triangles);

private:
    void BindVertices(const MeshDraw& draw);
    void BindMatrices(Batch batch);

    gl::Handle vertexArray_{gl::Kind::VertexArray};
    gl::Handle matrixBuffer_{gl::Kind::Buffer};
    std::vector<glm::mat3x4> rows_;
};

}  // namespace velmora
