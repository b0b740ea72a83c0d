/*
 * Keeps one MeshDraw per renderer and brings it up to date when CurrentDraw asks for it. The
 * subclass's Place says whether shape or place changed: a rigid mesh compares matrices, a skinned
 * one poses its points from bones and blend shapes. Setters just drop what is stale, and the next
 * CurrentDraw renews it.
 */
#include "engine/render/renderer.h"

#include "engine/render/render_system.h"

namespace velmora {
namespace {

// Shared by all renderers and raised before use, so no two changes bear the same stamp, and 0 is
// left for a draw not yet placed.
std::uint64_t lastStamp = 0;

}  // namespace

Renderer::Renderer(MeshPtr mesh, std::shared_ptr<Material> material) : mesh_(std::move(mesh)) {
    SetMaterial(std::move(material));
}

void Renderer::SetMesh(MeshPtr mesh) {
    if (mesh == mesh_) return;
    mesh_ = std::move(mesh);
    // Makes MeshRenderer::Place work out the bounds again even though the matrix is the same.
    draw_.mesh = nullptr;
    OnMeshChanged();
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    if (!std::exchange(ownsMaterial_, true)) material_ = material_->Copy();
    return material_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    // Must be read before the move below empties the pointer. A plain material made here is the
    // renderer's own from the start, so OwnMaterial need not copy it.
    ownsMaterial_ = !material;
    material_ = material ? std::move(material) : std::make_shared<Material>();
}

Bounds Renderer::WorldBounds() {
    const MeshDraw* draw = CurrentDraw();
    return draw ? draw->bounds : Bounds{GetObject().Position(), GetObject().Position()};
}

const MeshDraw* Renderer::CurrentDraw() {
    if (!mesh_) return nullptr;
    // Place must run before the mesh is set below, since a null mesh tells it that the draw is new
    // or the mesh was swapped. A change of material, outline or layer does not raise the stamp.
    if (Place(draw_)) draw_.stamp = ++lastStamp;
    draw_.mesh = mesh_.get();
    draw_.material = material_.get();
    draw_.outline = outline;
    draw_.layer = GetObject().Layer();
    draw_.castsShadow = castsShadow && !material_->IsSeenThrough();
    return &draw_;
}

void Renderer::OnEnabled() { RenderSystem::Get().renderers.Add(*this); }
void Renderer::OnDisabled() { RenderSystem::Get().renderers.Remove(*this); }

bool MeshRenderer::Place(MeshDraw& draw) {
    const Mat4& matrix = GetObject().Matrix();
    if (draw.mesh && draw.matrix == matrix) return false;
    draw.matrix = matrix;
    draw.bounds = GetMesh()->LocalBounds().Transformed(matrix);
    // An odd number of negative scales mirrors the mesh: (-1, 1, 1) has determinant -1, while (-1,
    // -1, 1) has 1 and is a mere turn.
    draw.mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    return true;
}

void SkinnedMeshRenderer::SetSkeleton(Ref<Object> skeleton) {
    skeleton_ = std::move(skeleton);
    bones_.clear();
}

float SkinnedMeshRenderer::BlendShapeWeight(std::string_view name) const {
    const auto found = weights_.find(name);
    return found == weights_.end() ? 0 : found->second;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(std::string_view name, float weight) {
    weights_.insert_or_assign(std::string(name), weight);
}

std::span<const PosedMesh::Point> SkinnedMeshRenderer::PosedPoints() {
    return CurrentDraw() ? posed_.Points() : std::span<const PosedMesh::Point>();
}

void SkinnedMeshRenderer::BindBones() {
    Ref<Object> root = skeleton_ ? skeleton_ : GetObject().Parent();
    if (!root) root = GetObject();
    for (const MeshBone& bone : GetMesh()->Data().bones) {
        // A body part may bear the name of the bone that it follows.
        Ref<Object> found;
        root->Visit([&](Object& candidate) {
            if (!found && candidate.Name() == bone.name && !candidate.Get<SkinnedMeshRenderer>()) found = candidate;
        });
        // Pushed even when nothing was found, so that bones_ keeps the indices of the mesh's
        // bones. A missing bone is not looked for again until the mesh or the skeleton is set
        // anew.
        bones_.push_back(found);
    }
}

bool SkinnedMeshRenderer::Place(MeshDraw& draw) {
    const MeshData& data = GetMesh()->Data();
    if (bones_.empty()) BindBones();

    std::vector<Mat4> matrices(GetMesh()->BoneBounds().size(), GetObject().Matrix());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        // The inverse bind pose takes a point from the mesh into the bone's space, and the bone's
        // matrix takes it on into the world.
        if (const Object* bone = bones_[i].Get()) matrices[i] = bone->Matrix() * data.bones[i].inverseBindPose;
    }
    std::vector<float> shapes;
    // A weight of 50 becomes 0.5, and a shape whose weight was never set gets 0.
    for (const BlendShape& shape : data.blendShapes) shapes.push_back(BlendShapeWeight(shape.name) / FullWeight);

    if (!posed_.SetPose(GetMesh(), matrices, shapes)) return false;
    draw.posed = &posed_;
    draw.bounds = posed_.WorldBounds();
    draw.mirrored = posed_.IsMirrored();
    return true;
}

}  // namespace velmora
