#include "scenes/places/terminal.h"

#include "engine/render/light.h"
#include "foundation/layers.h"
#include "scenes/places/booth.h"
#include "scenes/places/props.h"
#include "scenes/round/round.h"

namespace velmora::scenes {

void AddCheckpointFittings(Object& booth) {
    AddSolid(booth, "Floor", {{0, -0.5f, 4}, {40, 1, 24}}).SetLayer(foundation::LayerConstants::Floor);
    MakeDetentionDoorSwing(AddBoothFittings(booth), -95);
}

void BuildClassicEnvironment(Object& scene) {
    scene.AddChild("Daylight").Add<Daylight>();
    AddBackdrop(scene, "terminal/hall");
}

}  // namespace velmora::scenes
