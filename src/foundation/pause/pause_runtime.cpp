/*
 * Passes the reports of the application and the headset to the pause provider and, by a separate
 * path, applies the flag the provider publishes. OnCreated wires the reports to Notify, which
 * hands them to the provider's pause action and changes nothing itself. The flag comes back
 * through GetPaused to PauseResume, once the stream from Initialize has been subscribed.
 */
#include "foundation/pause/pause_runtime.h"

#include "engine/audio/audio.h"
#include "foundation/headset/xr.h"
#include "foundation/pause/surface_guard.h"

namespace velmora::foundation {

void VRPauseNotifierRuntime::OnCreated() {
    auto& lifecycle = Lifecycle::Get();
    // Focus is true while the player is present, so it is inverted; the pause signal below already
    // means away.
    lifecycle.focusChanged.Subscribe(*this, [](bool hasFocus) { Notify(!hasFocus, PauseReason::ApplicationFocus); });
    lifecycle.pauseChanged.Subscribe(*this, [](bool paused) { Notify(paused, PauseReason::ApplicationPause); });

    auto& xr = Xr::Get();
    xr.inputFocusChanged.Subscribe(*this,
                                   [this](bool has) { has ? OnApplicationGainInput() : OnApplicationLostInput(); });
    xr.wornChanged.Subscribe(*this, [this](bool worn) { worn ? OnHMDMounted() : OnHMDUnmounted(); });
}

Observable<Unit> VRPauseNotifierRuntime::Initialize() {
    return rx::Call([this] { PauseOnPauseStateUpdated(); });
}

void VRPauseNotifierRuntime::PauseOnPauseStateUpdated() {
    Log::Info("[VRPauseNotifierRuntime] Initialize VRPauseNotifierRuntime");
    VRPauseNotifierProvider::GetPaused().DelayFrames().Subscribe(*this, [this](bool paused) { PauseResume(paused); });
}

void VRPauseNotifierRuntime::PauseResume(bool paused) {
    SurfaceGuard::OnPauseChanged(paused, *this);
    Time::SetScale(paused ? 0 : 1);
    Audio::SetPaused(paused);
    for (const auto& toggle : ToggleAudioMixers) toggle->Toggle(!paused);
}

void VRPauseNotifierRuntime::Notify(bool paused, PauseReason reason) {
    VRPauseNotifierProvider::GetOnPauseAction()->Execute(paused, reason);
}

}  // namespace velmora::foundation
