#include "multiplayer/api/player_voice.h"

#include "multiplayer/voice/player_lists.h"

namespace velmora::multiplayer {

void PlayerAvatarVoiceLipSync::SetAudioSource(Ref<AudioSource> voice) {
    audioSource = std::move(voice);
    animator->Rebind();
}

void NetworkPlayerSpeaker::Spawned() {
    VoiceProvider::GetOnChangeMuteNewOculusId().Subscribe(*this, [this] { CheckAudioState(); });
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
        const bool isHeard = (!HasStateAuthority() || HasMicrophoneEnabled.Get() != 0) &&
                             !VoiceProvider::GetMutedOculusIdsRepository()->Contains(playerId_) &&
                             !VoiceProvider::GetReportedOculusIdsRepository()->Contains(playerId_);
        speaker_->SetEnabled(isHeard);
        isHeard ? speaker_->RestartPlayback() : speaker_->StopPlayback();
    });
}

void NetworkPlayerSpeaker::SetUpLipSync(Ref<PlayerAvatarVoiceLipSync> lipSync) {
    WhenSpeakerIsFound().Subscribe(*this, [this, lipSync] {
        if (lipSync) lipSync->SetAudioSource(speaker_->source);
    });
}

Observable<Unit> NetworkPlayerSpeaker::WhenSpeakerIsFound() {
    return rx::WaitUntil([this] { return bool(speaker_ = GetObject().GetInChildren<net::VoiceSpeaker>()); });
}

}  // namespace velmora::multiplayer
