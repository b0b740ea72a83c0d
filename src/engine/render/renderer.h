#pragma once

#include <map>

#include "engine/render/scenery.h"
#include "engine/scene/component.h"

namespace velmora {

/// Shows a mesh with a material while it is enabled.
class Renderer : public Component {
public:
    /// Switch it off for ceilings and roofs, or the sun never reaches the room.
    bool castsShadow = true;
    std::optional<Outline> outline;

    const MeshPtr& GetMesh() const { return mesh_; }
    /// Null shows nothing.
    void SetMesh(MeshPtr mesh);

    /// Never null. A change to it shows on every renderer that was given the same one.
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    /// A material that is this renderer's alone: one that was given to it is copied on the first call.
    const std::shared_ptr<Material>& OwnMaterial();
    /// Null returns to a plain one.
    void SetMaterial(std::shared_ptr<Material> material);

    /// A point at the object when there is no mesh.
    Bounds WorldBounds();
    /// Null when there is no mesh.
    const MeshDraw* CurrentDraw();

protected:
    Renderer(MeshPtr mesh, std::shared_ptr<Material> material);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    virtual void OnMeshChanged() {}
    /// Brings the draw's place and shape up to date, and returns whether they changed.
    virtual bool Place(MeshDraw& draw) = 0;

    MeshPtr mesh_;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    MeshDraw draw_;
};

/// A rigid mesh at its object's place. Those with the same mesh and equal materials are drawn in one batch.
class MeshRenderer final : public Renderer {
public:
    explicit MeshRenderer(MeshPtr mesh = nullptr, std::shared_ptr<Material> material = nullptr)
        : Renderer(std::move(mesh), std::move(material)) {}

private:
    bool Place(MeshDraw& draw) override;
};

/// A mesh that follows the bones of a skeleton and takes blend shapes. Meshes can be swapped freely: each finds its
/// bones by name. A mesh without bones, and a bone that is missing, follow the renderer's own object.
class SkinnedMeshRenderer final : public Renderer {
public:
    static constexpr float FullWeight = 100;

    explicit SkinnedMeshRenderer(MeshPtr mesh = nullptr, Ref<Object> skeleton = {})
        : Renderer(std::move(mesh), nullptr), skeleton_(std::move(skeleton)) {}

    /// The object at or below which the bones are. Unset, it is the renderer's parent.
    void SetSkeleton(Ref<Object> skeleton);

    bool HasBlendShape(std::string_view name) const { return GetMesh() && GetMesh()->FindBlendShape(name); }
    /// From 0 to FullWeight. Weights are kept by name, so they outlast a swap of the mesh.
    float BlendShapeWeight(std::string_view name) const;
    void SetBlendShapeWeight(std::string_view name, float weight);

    /// The vertices as they stand in the world.
    std::span<const PosedMesh::Point> PosedPoints();

private:
    void OnMeshChanged() override { bones_.clear(); }
    bool Place(MeshDraw& draw) override;
    void BindBones();

    Ref<Object> skeleton_;
    std::vector<Ref<Object>> bones_;
    std::map<std::string, float, std::less<>> weights_;
    PosedMesh posed_;
};

}  // namespace velmora
