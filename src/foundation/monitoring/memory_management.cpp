/*
 * Turns low-memory warnings into clean-ups spread over several frames. A warning during a pause
 * only leaves a flag, which Watch picks up when the pause ends; otherwise Clean starts at once.
 * ContentGate is raised for as long as a clean-up runs.
 */
#include "foundation/monitoring/memory_management.h"

#include <malloc.h>

#include "app_services/api/analytics.h"
#include "engine/assets/assets.h"
#include "foundation/pause/pause.h"

namespace velmora::foundation {
namespace {

constexpr auto ReportPause = 1min;

void Tag(std::string_view event) { app_services::TagEvent(app_services::EventCategories::Technical, event); }

}  // namespace

Observable<Unit> MemoryManagementRuntime::Initialize() {
    return rx::Call([this] { Watch(); });
}

void MemoryManagementRuntime::Watch() {
    Lifecycle::Get().lowMemory.Subscribe(*this, [this] { EmitLowMemory(); });
    VRPauseNotifierProvider::GetPaused()
        .Pairwise()
        .Where([](std::pair<bool, bool> paused) { return paused.first && !paused.second; })
        .DelayFrames()
        .Subscribe(*this, [this] {
            // Clearing the flag as it is read turns several warnings in one pause into a single
            // clean-up.
            if (std::exchange(pendingLowMemoryWhilePaused_, false)) Clean().Start(*this);
        });
    // Limits the reports alone: the first goes out at once and others within the next minute are
    // dropped, while clean-ups still run.
    onLowMemory_.ThrottleFirst(ReportPause).Subscribe(*this, [] { Tag("low_memory"); });
}

void MemoryManagementRuntime::EmitLowMemory() {
    lastTriggerWasLowMemory_ = true;
    onLowMemory_.OnNext();
    if (VRPauseNotifierProvider::GetPaused().Value()) {
        pendingLowMemoryWhilePaused_ = true;
    } else {
        Clean().Start(*this);
    }
}

Task<> MemoryManagementRuntime::Clean() {
    if (cleanInProgress_) co_return;
    cleanInProgress_ = ContentGate::IsCleaning = true;
    Tag("memory_clean");
    co_await rx::NextFrame();
    Assets::UnloadUnused();
    co_await rx::NextFrame();
    // Read at the end, so a warning that arrives during the clean-up counts as well. malloc_trim
    // returns free heap memory to the system.
    if (std::exchange(lastTriggerWasLowMemory_, false)) malloc_trim(0);
    cleanInProgress_ = ContentGate::IsCleaning = false;
}

// The gate is static and outlives this object, so destruction in the middle of a clean-up would
// otherwise leave it raised.
void MemoryManagementRuntime::OnDestroyed() {
    if (cleanInProgress_) ContentGate::IsCleaning = false;
}

}  // namespace velmora::foundation
