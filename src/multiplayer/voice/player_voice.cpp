/*
 * Decides whether a player's voice is played on this device. The decision is made anew at spawn,
 * when the player's name arrives and when the muted or reported list changes, each time waiting
 * until the speaker exists among the object's children.
 */
#include "multiplayer/api/player_voice.h"

#include "multiplayer/voice/player_lists.h"

namespace velmora::multiplayer {

void PlayerAvatarVoiceLipSync::SetAudioSource(Ref<AudioSource> audioSource) {
    voice = std::move(audioSource);
    anim->Rebind();
}

void NetworkPlayerSpeaker::Spawned() {
    VoiceProvider::GetOnChangeMuteNewOculusId().Subscribe(*this, [this] { CheckAudioState(); });
    // Only the owner writes the flag, and before the check below, which reads it.
    if (HasStateAuthority())
        HasMicrophoneEnabled.Set(VoiceProvider::GetHasMicrophoneEnabledRepository()->Get() ? 1 : 0);
    CheckAudioState();
}

void NetworkPlayerSpeaker::UpdateOculusIdWith(std::string playerId) {
    playerId_ = std::move(playerId);
    CheckAudioState();
}

void NetworkPlayerSpeaker::CheckAudioState() {
    WhenSpeakerIsFound().Subscribe(*this, [this] {
        // Evaluated once the speaker is found, so it uses the lists and name of that moment. The
        // microphone flag counts only on the owner's own replica.
        isEnabled_ = (!HasStateAuthority() || HasMicrophoneEnabled.Get() != 0) &&
                     !KinetraNetworkingProvider::GetMutedOculusIdsRepository()->Contains(playerId_) &&
                     !KinetraNetworkingProvider::GetReportedOculusIdsRepository()->Contains(playerId_);
        speaker_->SetEnabled(isEnabled_);
        isEnabled_ ? speaker_->RestartPlayback() : speaker_->StopPlayback();
    });
}

void NetworkPlayerSpeaker::SetUpLipSync(Ref<PlayerAvatarVoiceLipSync> lipSync) {
    WhenSpeakerIsFound().Subscribe(*this, [this, lipSync] {
        if (lipSync) lipSync->SetAudioSource(speaker_->source);
    });
}

Observable<Unit> NetworkPlayerSpeaker::WhenSpeakerIsFound() {
    // The condition also stores what it finds, so subscribers can use speaker_ directly.
    return rx::WaitUntil([this] { return bool(speaker_ = GetObject().GetInChildren<net::VoiceSpeaker>()); });
}

}  // namespace velmora::multiplayer
