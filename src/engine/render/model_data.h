#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/mesh_data.h"

namespace velmora {

/// A named place on a model: a grip, a nozzle, a pocket.
struct ModelAnchor {
    std::string name;
    /// The joint it moves with, if any.
    std::string bone;
    Pose pose;
};

/// A joint of a skeleton at rest, where it is not turned.
struct ModelJoint {
    std::string name;
    /// Empty for a root. Parents are listed before their children.
    std::string parent;
    Vec3 position;
};

/// "LeftHand" for "RightHand", and the reverse. A name of neither side stays as it is.
std::string OtherSide(std::string name);

/// What a recipe gives. Everything is in the model's own space.
struct ModelData {
    std::string key;
    /// See-through triangles come last.
    MeshData mesh;
    Bounds bounds{};
    std::vector<ModelAnchor> anchors;
    std::vector<ModelJoint> joints;

    /// Throws when there is none of that name.
    const ModelAnchor& Anchor(std::string_view name) const;
};

/// The model of content/models/ with that key, meshed on first use. Throws for an unknown key or a bad recipe.
std::shared_ptr<const ModelData> LoadModel(std::string_view key);
bool HasModel(std::string_view key);
/// In alphabetical order.
std::vector<std::string> ModelKeys(std::string_view prefix = "");
/// A colour of content/palette.txt. Throws for an unknown name.
Color PaletteColor(std::string_view name);

}  // namespace velmora
