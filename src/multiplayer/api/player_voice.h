#pragma once

#include "engine/animation/animator.h"
#include "engine/net/voice_chat.h"

namespace velmora::multiplayer {

/// Moves an avatar's mouth with its player's voice.
class PlayerAvatarVoiceLipSync final : public Component {
public:
    Ref<AudioSource> voice;
    /// Its layer 1 is the mouth.
    Ref<Animator> anim;
    float rangeMultiply = 30;
    Seconds interval = 50ms;
    /// Per second.
    float intensityLerpTime = 30;
    /// Anything quieter is silence.
    float intensityThreshold = 0.2f;
    /// The intensity at which the mouth's layer has its full weight.
    float switchThreshold = 0.3f;
    std::string normalLipsyncStateName = "NormalLipsync";

    void SetAudioSource(Ref<AudioSource> audioSource);
    void IgnoreLayer(bool value) { ignoreLayer_ = value; }

private:
    static constexpr int MouthLayer = 1;

    void Start() override { anim->SetLayerWeight(MouthLayer, 0); }
    void Update() override;
    void OpenMouth(float amount);

    float intensity_ = 0;
    float previousIntensity_ = 0;
    Seconds timer_{};
    bool ignoreLayer_ = false;
};

/// Lets the voice of a player's replica be heard, unless the local player has muted or reported him.
class NetworkPlayerSpeaker final : public net::NetworkBehaviour {
public:
    /// 1 while the owner lets his microphone be heard.
    net::Networked<std::int32_t> HasMicrophoneEnabled{*this, 0, [this] { CheckAudioState(); }};

    /// The player's display name.
    void UpdateOculusIdWith(std::string playerId);
    void CheckAudioState();
    void SetUpLipSync(Ref<PlayerAvatarVoiceLipSync> lipSync);

private:
    void Spawned() override;
    /// Emits as soon as a speaker stands under it.
    Observable<Unit> WhenSpeakerIsFound();

    std::string playerId_;
    Ref<net::VoiceSpeaker> speaker_;
};

}  // namespace velmora::multiplayer
