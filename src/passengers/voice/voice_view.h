#pragma once

#include "foundation/audio/lip_sync.h"
#include "passengers/voice/bomb_audio_request.h"
#include "passengers/voice/voice_player.h"

namespace velmora {
class Animator;
}

namespace velmora::passengers {

/// A body's voice. In the queue it speaks only of bombs; at the desk it answers the shared requests too.
class PassengerVoiceView final : public Component {
public:
    Ref<AudioSource> audioSource;

    void Init(VoiceCatalogues catalogues);
    /// It is given every line as well, to say it to the other players.
    void SetUpOtherAssetPlayer(Ref<IVoiceAssetPlayer> player) { otherAssetPlayer_ = std::move(player); }
    void InitInLine(std::string characterId, std::string mood, const Observable<BombAudioRequest>& onBombAudioRequest);
    void InitInFront();
    /// Off the desk: what is said to the passenger there is no longer for him. His own bomb lines go on.
    void LeaveFront() { frontRequests_.Clear(); }
    /// Silent until it is initialised again. Safe to repeat.
    void Finish();

private:
    void OnDestroyed() override;
    void OnBombAudioRequest(const BombAudioRequest& request);
    std::vector<IVoiceAssetPlayer*> Players() const;

    std::string characterId_;
    std::string mood_;
    bool alreadyInFront_ = false;
    std::unique_ptr<LocalVoiceAssetPlayer> localAssetPlayer_;
    Ref<IVoiceAssetPlayer> otherAssetPlayer_;
    CompositeDisposable requests_;
    CompositeDisposable frontRequests_;
};

/// Opens a passenger's mouth as far as his voice is loud.
class VoiceLipSync final : public foundation::LipSync {};

}  // namespace velmora::passengers
