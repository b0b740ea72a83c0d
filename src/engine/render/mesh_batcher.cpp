/*
 * Sorts draws into groups that can share a call, then draws each group with one instanced call.
 * `Draw` takes mesh, pose and mirroring from the first member alone, so its batches must agree in
 * these, as those from `Group` do. Batches are spans into the caller's vector, which must stay
 * unchanged while they are in use.
 */
#include "engine/render/mesh_batcher.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace velmora {
namespace {

/// As in shaders::Placement.
enum Attribute : GLuint { Position, Normal, TexturePoint, Paint, TintAndGlow, FirstRow };

template <class Point>
void FeedPoints() {
    gl::Feed(Position, 3, gl::Number::Float, sizeof(Point), offsetof(Point, position));
    gl::Feed(Normal, 3, gl::Number::Float, sizeof(Point), offsetof(Point, normal));
}

}  // namespace

std::vector<MeshBatcher::Batch> MeshBatcher::Group(std::vector<const MeshDraw*>& draws, bool byMaterial) {
    // Brings equal mesh and pose together, since the search below looks only at neighbours.
    std::ranges::stable_sort(draws, {}, [](const MeshDraw* draw) { return std::pair(draw->mesh, draw->posed); });

    std::vector<Batch> batches;
    for (auto first = draws.begin(); first != draws.end();) {
        const MeshDraw& leader = **first;
        const auto others = std::find_if(first + 1, draws.end(), [&](const MeshDraw* draw) {
            return draw->mesh != leader.mesh || draw->posed != leader.posed;
        });
        // Pulls the leader's matches up behind it; the rest wait for the next round. Materials A,
        // B, A give the batches A, A and B.
        const auto last = std::stable_partition(first + 1, others, [&](const MeshDraw* draw) {
            return draw->mirrored == leader.mirrored && (!byMaterial || *draw->material == *leader.material);
        });
        batches.emplace_back(first, last);
        first = last;
    }
    return batches;
}

int MeshBatcher::Draw(Batch batch, Triangles triangles) {
    const MeshDraw& leader = *batch.front();
    // Of 10 triangles with 7 opaque, `Opaque` draws 0 to 6, `Glass` 7 to 9 and `All` both.
    const int first = triangles == Triangles::Glass ? leader.mesh->OpaqueTriangleCount() : 0;
    const int end = triangles == Triangles::Opaque ? leader.mesh->OpaqueTriangleCount() : leader.mesh->TriangleCount();
    if (first == end) return 0;

    glBindVertexArray(vertexArray_.Id());
    BindVertices(leader);
    BindMatrices(batch);
    // Mirroring reverses the winding, so front faces would be culled as back faces. Clockwise is
    // restored afterwards for later draws.
    if (leader.mirrored) glFrontFace(GL_CCW);
    glDrawElementsInstanced(GL_TRIANGLES, 3 * (end - first), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(3 * sizeof(std::uint32_t) * first), GLsizei(batch.size()));
    if (leader.mirrored) glFrontFace(GL_CW);
    return (end - first) * int(batch.size());
}

void MeshBatcher::BindVertices(const MeshDraw& draw) {
    draw.mesh->BindBuffers();
    gl::Feed(TexturePoint, 2, gl::Number::Float, sizeof(Vertex), offsetof(Vertex, uv));
    gl::Feed(Paint, 4, gl::Number::ByteFraction, sizeof(Vertex), offsetof(Vertex, color));
    gl::Feed(TintAndGlow, 2, gl::Number::Byte, sizeof(Vertex), offsetof(Vertex, tint));
    // An attribute remembers the buffer that was bound when it was fed. The three above therefore
    // keep reading the mesh, while position and normal may come from the pose.
    if (!draw.posed) return FeedPoints<Vertex>();
    draw.posed->BindBuffer();
    FeedPoints<PosedMesh::Point>();
}

void MeshBatcher::BindMatrices(Batch batch) {
    rows_.clear();
    // Transposing makes rows into columns, of which `mat3x4` keeps the first three. The dropped
    // fourth row is 0, 0, 0, 1 in an affine matrix.
    for (const MeshDraw* draw : batch) rows_.emplace_back(glm::transpose(draw->matrix));
    glBindBuffer(GL_ARRAY_BUFFER, matrixBuffer_.Id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(rows_).size_bytes()), rows_.data(), GL_STREAM_DRAW);
    for (GLuint row = 0; row < 3; ++row) {
        gl::Feed(FirstRow + row, 4, gl::Number::Float, sizeof(glm::mat3x4), row * sizeof(Vec4));
        // Steps once per instance instead of once per vertex, giving each draw its own matrix.
        glVertexAttribDivisor(FirstRow + row, 1);
    }
}

}  // namespace velmora
