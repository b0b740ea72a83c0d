#pragma once

#include "engine/render/model_data.h"
#include "engine/render/renderer.h"

namespace velmora {

/// The mesh of a model of content/models/: the same one on every call.
MeshPtr LoadModelMesh(std::string_view key);

/// Makes a child for each joint and each anchor of the model, under the joint that it hangs from.
void AddJointsAndAnchors(Object& object, const ModelData& model);

/// Shows a model on an object, with children for its anchors and joints: `object.With(Model("terminal/gate"))`.
class Model {
public:
    explicit Model(std::string key) : key_(std::move(key)) {}

    /// Colours the pieces painted `cloth`, or those of another tint.
    Model& Tinted(Color color, int tint = ClothTint);
    Model& WithoutShadow();

    Renderer& operator()(Object& object) const;

    // The tints of the palette's colours.
    static constexpr int SkinTint = 1;
    static constexpr int HairTint = 2;
    static constexpr int ClothTint = 3;

private:
    std::string key_;
    std::shared_ptr<Material> material_;
    bool castsShadow_ = true;
};

}  // namespace velmora
