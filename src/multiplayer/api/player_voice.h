#pragma once

#include "engine/net/voice_chat.h"
#include "foundation/audio/lip_sync.h"

namespace velmora::multiplayer {

/// Moves an avatar's mouth with its player's voice, once the voice has been found.
class PlayerAvatarVoiceLipSync final : public foundation::LipSync {
public:
    void SetAudioSource(Ref<AudioSource> audioSource);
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
    /// Whether the last check let the voice be heard.
    bool isEnabled_ = false;
    Ref<net::VoiceSpeaker> speaker_;
};

}  // namespace velmora::multiplayer
