#pragma once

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
};

/// Opens the mouth as far as the voice is loud.
class VoiceLipSync final : public Component {
public:
    Ref<AudioSource> audioSource;
    Ref<Animator> animator;
    float rangeMultiply = 30;
    Seconds interval = 50ms;
    /// How fast the mouth follows, in shares of the way to the second.
    float intensityLerpTime = 30;
    /// Anything quieter is silence.
    float intensityThreshold = 0.2f;
    /// From this intensity on, the speaking mouth wholly replaces the expression's.
    float switchThreshold = 0.3f;
    std::string normalLipsyncStateName = "NormalLipsync";

    void IgnoreLayer(bool value) { isIgnored_ = value; }

private:
    void Start() override { OpenMouth(0); }
    void Update() override;
    void OpenMouth(float amount);

    float intensity_ = 0;
    float previousIntensity_ = 0;
    Seconds timer_{};
    bool isIgnored_ = false;
};

}  // namespace velmora::passengers
