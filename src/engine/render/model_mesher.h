#pragma once

#include "engine/render/model_data.h"
#include "engine/render/model_recipe.h"

namespace velmora::recipe {

/// Puts the pieces of a recipe together into one mesh.
ModelData Mesh(const Piece& root);

}  // namespace velmora::recipe
