#pragma once

#include <string_view>

namespace velmora {
class SkinnedMeshRenderer;
}

namespace velmora::waves {

/// The blend shape that turns a man's head into a woman's.
inline constexpr std::string_view FemaleShapeBlendShapeName = "HeadBlendShape.FemaleShape";

/// Shapes a head as a man's or a woman's. A mesh without that blend shape stays as it is.
void SetFemaleShape(SkinnedMeshRenderer& renderer, bool isMale);

}  // namespace velmora::waves
