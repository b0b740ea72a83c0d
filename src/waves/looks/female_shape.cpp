/*
 * Sets the weight of one blend shape on a head, 30 for a man and 100 for a woman.
 */
#include "waves/looks/female_shape.h"

#include "engine/render/renderer.h"

namespace velmora::waves {
namespace {

constexpr float FemaleShapeMaleWeight = 30;
constexpr float FemaleShapeFemaleWeight = 100;

}  // namespace

void SetFemaleShape(SkinnedMeshRenderer& renderer, bool isMale) {
    // A missing mesh is logged as an error and ends the call before any blend shape is looked up.
    if (!renderer.GetMesh()) {
        Log::Error("SkinnedMeshRendererExtensions.SetFemaleShape: renderer {} has no sharedMesh",
                   renderer.GetObject().Name());
    } else if (renderer.HasBlendShape(FemaleShapeBlendShapeName)) {
        renderer.SetBlendShapeWeight(FemaleShapeBlendShapeName,
                                     isMale ? FemaleShapeMaleWeight : FemaleShapeFemaleWeight);
    }
}

}  // namespace velmora::waves
