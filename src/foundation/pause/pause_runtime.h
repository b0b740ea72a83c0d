#pragma once

#include "foundation/audio/volume.h"
#include "foundation/pause/pause.h"
#include "foundation/runtime/runtime.h"

namespace velmora::foundation {

/// Pauses the game when the player is away, and applies the paused flag to time, sound and visuals a frame later.
class VRPauseNotifierRuntime final : public VRRuntimeBehaviour {
public:
    std::vector<Ref<ToggleAudioMixerValue>> ToggleAudioMixers;

    Observable<Unit> Initialize() override;

    // A headset's notifications.
    void OnApplicationLostInput() { Notify(true, PauseReason::ApplicationInputFocus); }
    void OnApplicationGainInput() { Notify(false, PauseReason::ApplicationInputFocus); }
    void OnHMDUnmounted() { Notify(true, PauseReason::HMDUnmounted); }
    void OnHMDMounted() { Notify(false, PauseReason::HMDUnmounted); }

private:
    void OnCreated() override;
    void PauseOnPauseStateUpdated();
    void PauseResume(bool paused);
    static void Notify(bool paused, PauseReason reason);
};

}  // namespace velmora::foundation
