#pragma once

namespace velmora {
class SkinnedMeshRenderer;
}

namespace velmora::waves {

/// Shapes a head as a man's or a woman's. A mesh without that blend shape stays as it is.
void SetFemaleShape(SkinnedMeshRenderer& renderer, bool isMale);

}  // namespace velmora::waves
