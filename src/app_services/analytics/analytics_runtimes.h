#pragma once

#include "foundation/runtime/runtime.h"

// The steps of the start-up that get analytics going.
namespace velmora::app_services {

/// Builds the hub with its three taggers and tells it who is playing. It works while the start-up is still putting
/// its first list together, so that no later step's event is lost.
class AmplitudeRuntime final : public foundation::VRRuntimeBehaviour {
public:
    Observable<Unit> Initialize() override;
};

/// Starts the crash reporter and reports a crash of the previous run. The start-up does not wait for it.
class FirebaseRuntime final : public foundation::VRRuntimeBehaviour {
public:
    static void SetCurrentSceneProperty(std::string_view currentScene);

    Observable<Unit> Initialize() override;

private:
    void OnDependenciesChecked();
};

/// Tags the first start of an installation.
class PushInstallRuntimeBehaviour final : public foundation::VRRuntimeBehaviour {
public:
    Observable<Unit> Initialize() override;
};

}  // namespace velmora::app_services
