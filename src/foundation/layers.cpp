#include "foundation/layers.h"

#include "engine/physics/physics.h"

namespace velmora::foundation {

void ConfigurePhysicsLayers() {
    using Layer = LayerConstants;
    // Otherwise a passenger would be knocked down by his own hat, or by whoever walks past.
    Physics::SetLayersMeet(Layer::Passenger, MaskOf(Layer::Passenger, Layer::WearableItem), false);
    Physics::SetLayersMeet(Layer::PassengerItemScanArea, ~MaskOf(Layer::Scanner), false);
    Physics::SetLayersMeet(Layer::RespawnLayer, MaskOf(Layer::Passenger), false);
    Physics::SetLayersMeet(Layer::SabotageArea, AllLayers, false);
    Physics::SetLayersMeet(Layer::Photo, AllLayers, false);
}

}  // namespace velmora::foundation
