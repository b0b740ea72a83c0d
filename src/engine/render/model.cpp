/*
 * Puts models into the scene. A Model called on an object loads the model's data, hangs children
 * for joints and anchors from the object, then adds a renderer with the shared mesh and, if a tint
 * was set, a material. Meshes are cached in a system of the world, one for each key.
 */
#include "engine/render/model.h"

#include "engine/scene/world.h"

namespace velmora {
namespace {

/// Kept by the world, because meshes hold buffers of the graphics card and must not outlive it.
struct ModelMeshes final : System {
    std::map<std::string, MeshPtr, std::less<>> byKey;
};

}  // namespace

MeshPtr LoadModelMesh(std::string_view key) {
    auto& mesh = World::Get<ModelMeshes>().byKey[std::string(key)];
    // If loading throws below, the empty entry stays behind, and the next call tries again.
    if (mesh) return mesh;
    // The triangles stay where the model keeps them, rather than in a second copy.
    const auto model = LoadModel(key);
    // This pointer leads to the mesh but shares ownership of the whole ModelData, which therefore
    // lives as long as the pointer does.
    return mesh = std::make_shared<const Mesh>(std::shared_ptr<const MeshData>(model, &model->mesh));
}

void AddJointsAndAnchors(Object& object, const ModelData& model) {
    struct Parent {
        Object* object;
        Vec3 position;
    };

    // The keys are views of names inside the model, which outlives this map. Roots and unbound
    // anchors find the object itself.
    std::map<std::string_view, Parent> parents{{"", {&object, Vec3(0)}}};
    const auto add = [&](const std::string& name, const std::string& joint, const Pose& pose) -> Object& {
        const auto parent = parents.find(joint);
        if (parent == parents.end()) {
            throw KeyNotFoundException(
                fmt::format("Model \"{}\" has no joint \"{}\" before \"{}\"", model.key, joint, name));
        }
        // Model positions count from the model's origin, a child's from its parent: a joint at
        // height 1.4 under one at 1.0 gets 0.4. Joints are not turned, so subtracting is enough.
        return parent->second.object->AddChild(name, pose.position - parent->second.position, pose.rotation);
    };
    for (const auto& [name, parent, position] : model.joints) {
        parents[name] = {&add(name, parent, {position, Euler(0, 0, 0)}), position};
    }
    for (const auto& [name, bone, pose] : model.anchors) add(name, bone, pose);
}

Model& Model::Tinted(Color color, int tint) {
    if (!material_) material_ = std::make_shared<Material>();
    // Tints count from 1, so ClothTint, 3, fills slot 2.
    material_->tints.at(tint - 1) = color;
    return *this;
}

Model& Model::WithoutShadow() {
    castsShadow_ = false;
    return *this;
}

Renderer& Model::operator()(Object& object) const {
    const auto model = LoadModel(key_);
    AddJointsAndAnchors(object, *model);

    const auto mesh = LoadModelMesh(key_);
    const bool isRigid = model->mesh.bones.empty() && model->mesh.blendShapes.empty();
    Renderer& renderer = isRigid ? static_cast<Renderer&>(object.Add<MeshRenderer>(mesh))
                                 : object.Add<SkinnedMeshRenderer>(mesh, object);
    // Objects made by the same Model share this one material.
    if (material_) renderer.SetMaterial(material_);
    renderer.castsShadow = castsShadow_;
    return renderer;
}

}  // namespace velmora
