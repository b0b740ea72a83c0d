#pragma once

#include "engine/core/random.h"
#include "engine/scene/world.h"

namespace velmora {

class AudioDevice;
class AudioSource;

/// The ears: put one on the player's camera. The one enabled last hears; with none, nothing is positional.
class AudioListener final : public Component {
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Moves every playing source on, once a frame, and lets the sound device follow them.
class Audio final : public System {
public:
    Audio();
    ~Audio() override;

    /// Until this is called, and when it finds no device, the game plays silently.
    static bool OpenDevice();
    /// For tests: a device that plays nowhere, whose output is read with Record.
    static bool OpenRecordingDevice();
    /// The next stretch of what the recording device plays, in mono samples.
    static std::vector<float> Record(Seconds duration);

    /// The listener's pause holds every sound where it is, but for the groups that play in a pause.
    static void SetPaused(bool paused) { World::Get<Audio>().paused_ = paused; }
    static bool IsPaused() { return World::Get<Audio>().paused_; }

private:
    friend class AudioListener;
    friend class AudioSource;

    void Run(Phase phase) override;
    void Track(AudioSource& source);

    std::unique_ptr<AudioDevice> device_;
    std::vector<Ref<AudioSource>> playing_;
    std::vector<Ref<AudioListener>> listeners_;
    /// Its own, so that adding a sound never changes a run.
    RandomGenerator takes_;
    bool paused_ = false;
};

}  // namespace velmora
