#pragma once

#include "foundation/runtime/runtime.h"

namespace velmora::foundation {

/// The headset edition's place in the start-up.
class OculusSetUpRuntime final : public VRRuntimeBehaviour {
public:
    Observable<Unit> Initialize() override { return rx::Return(); }

    /// The frame rate and the quality that a headset can hold.
    static void SetUpOculus();
};

/// Turns foveated rendering all the way up when there is exactly one headset display.
class FoveationStarter final : public Component {
    void Start() override;
};

// Markers for the headset's and the editor's tooling. They do nothing in the game.
class OculusInitializer final : public Component {};
class EnableSpaceWarpOnStart final : public Component {};
class XRDeviceSimulatorEnabler final : public Component {};
class EditorNavigateToOpenScene final : public Component {};

}  // namespace velmora::foundation
