#pragma once

#include "foundation/runtime/runtime.h"

namespace velmora::foundation {

/// Holds new loads back while unused content is being unloaded.
struct ContentGate {
    static inline bool IsCleaning = false;
};

/// Answers the system's low-memory warnings with a clean-up, which waits for the end of a pause.
class MemoryManagementRuntime final : public VRRuntimeBehaviour {
public:
    Observable<Unit> Initialize() override;

private:
    void Watch();
    void EmitLowMemory();
    Task<> Clean();
    void OnDestroyed() override;

    Subject<> onLowMemory_;
    bool pendingLowMemoryWhilePaused_ = false;
    bool lastTriggerWasLowMemory_ = false;
    bool cleanInProgress_ = false;
};

}  // namespace velmora::foundation
