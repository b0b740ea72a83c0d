#pragma once

#include "engine/animation/animator.h"
#include "engine/net/voice_chat.h"

namespace velmora::multiplayer {

/// The sign over a player's replica that shows how loudly he speaks, or that he is muted.
class PlayerSpeakerView final : public net::NetworkBehaviour {
public:
    static constexpr float SilenceThresholdLevel = 0.05f;

    Ref<Object> mutedIcon;
    /// Its state "MicLevel" runs from silence to full.
    Ref<Animator> speakerAnimator;
    float amplitudeSpeedModifier = 5;
    float amplitudeMultiplier = 4;

    net::Networked<float> Amplitude{*this};

    /// From now on it follows the muted list for this name. Only the first call counts.
    void Init(const std::string& id);

private:
    void Spawned() override;
    void Update() override;
    void ShowMuted(bool isMuted);

    bool hasInitialized_ = false;
    bool isMuted_ = false;
    float lastAmplitudeDisplayValue_ = 0;
};

/// Switches the local microphone as the mute console asks.
class RecorderEnablerComponent final : public Component {
public:
    /// The object's own, unless set.
    Ref<net::VoiceRecorder> recorder;

private:
    void Start() override;
};

/// Starts a replica's voice over once, a while after it has joined, which drops any lag from the busy first seconds.
class RestartVoiceNetworkObjectOnce final : public net::NetworkBehaviour {
public:
    Ref<net::VoiceSpeaker> voiceNetworkObject;

private:
    void Spawned() override;
};

}  // namespace velmora::multiplayer
