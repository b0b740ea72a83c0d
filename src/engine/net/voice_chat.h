#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_stream.h"
#include "engine/audio/microphone.h"
#include "engine/audio/voice_codec.h"
#include "engine/net/network_runner.h"

namespace velmora::net {

/// Sends what the microphone hears to the session of the runner on its object. Silence is not sent.
class VoiceRecorder final : public Component {
public:
    using Input = std::function<std::unique_ptr<IMicrophone>()>;

    /// How recorders get their microphone. Until this is called there is none, so no test ever listens in.
    static void SetInput(Input input);

    /// The microphone is open only while this is on and the session runs.
    bool recordingEnabled = true;

    /// From 0 to 1.
    float CurrentPeakAmplitude() const { return peak_; }

private:
    void Update() override;
    void OnDisabled() override { Close(); }
    void Close();

    /// Holds a null one when there turned out to be none.
    std::optional<std::unique_ptr<IMicrophone>> microphone_;
    VoiceEncoder encoder_;
    std::uint16_t sequence_ = 0;
    int framesToLinger_ = 0;
    float peak_ = 0;
};

/// Plays the voice of its networked object's authority while it is enabled; never to the speaker himself.
class VoiceSpeaker final : public NetworkBehaviour {
public:
    Ref<AudioSource> source;

    /// Listens afresh, dropping whatever was waiting to be played. Nothing is heard while it is disabled.
    void RestartPlayback();
    void StopPlayback();
    int FramesHeard() const { return framesHeard_; }

    /// Its spawn callbacks, which may be called again, the one and then the other, to start the voice over.
    void Spawned() override { RestartPlayback(); }
    void Despawned() override { StopPlayback(); }

private:
    void Hear(const wire::Voice& voice);

    std::shared_ptr<AudioStream> stream_ = std::make_shared<AudioStream>();
    VoiceDecoder decoder_;
    std::optional<std::uint16_t> lastSequence_;
    CompositeDisposable listening_;
    int framesHeard_ = 0;
};

}  // namespace velmora::net
