#include "passengers/voice/voice_view.h"

#include "engine/animation/animator.h"
#include "passengers/api/voice.h"

namespace velmora::passengers {
namespace {

constexpr int MouthLayer = 1;

}  // namespace

void PassengerVoiceView::Init(VoiceCatalogues catalogues) {
    localAssetPlayer_ = std::make_unique<LocalVoiceAssetPlayer>(std::move(catalogues), audioSource);
}

void PassengerVoiceView::InitInLine(std::string characterId, std::string mood,
                                    const Observable<BombAudioRequest>& onBombAudioRequest) {
    characterId_ = std::move(characterId);
    mood_ = std::move(mood);
    onBombAudioRequest.Subscribe(requests_, [this](const BombAudioRequest& request) { OnBombAudioRequest(request); });
}

void PassengerVoiceView::InitInFront() {
    alreadyInFront_ = true;
    PassengerVoiceProvider::OnGenericAudioRequest().Subscribe(requests_, [this](const GenericAudioRequest& request) {
        for (auto* player : Players())
            player->ReproduceMoment(characterId_, mood_, request.audioMoment, request.unique);
    });
    PassengerVoiceProvider::OnGrabItemVoiceAudioRequest().Subscribe(requests_, [this](const auto& request) {
        for (auto* player : Players()) player->ReproduceItem(characterId_, mood_, request.toolName, true);
    });
}

void PassengerVoiceView::OnBombAudioRequest(const BombAudioRequest& request) {
    const std::string mood = request.Mood();
    Log::Info("Trying to reproduce {} for character {} with mood {}", request.audioMoment, characterId_, mood);
    if (!request.CanReproduce(alreadyInFront_)) return;
    for (auto* player : Players()) player->ReproduceMoment(characterId_, mood, request.audioMoment, true);
}

void PassengerVoiceView::Finish() {
    requests_.Clear();
    for (auto* player : Players()) player->Clear();
    localAssetPlayer_.reset();
    otherAssetPlayer_ = nullptr;
}

void PassengerVoiceView::OnDestroyed() { Finish(); }

std::vector<IVoiceAssetPlayer*> PassengerVoiceView::Players() const {
    std::vector<IVoiceAssetPlayer*> players{localAssetPlayer_.get(), otherAssetPlayer_.Get()};
    std::erase(players, nullptr);
    return players;
}

void VoiceLipSync::Update() {
    timer_ += Time::Delta();
    if (isIgnored_) {
        OpenMouth(0);
    } else if (timer_ >= interval) {
        timer_ = 0s;
        intensity_ = Clamp01(std::abs(audioSource->OutputSample()) * rangeMultiply);
        if (intensity_ < intensityThreshold) intensity_ = 0;
        // At twenty frames a second or fewer every frame takes a sample, and the mouth must still move.
        if (Time::Delta() >= interval) OpenMouth(previousIntensity_ = intensity_);
    } else if (intensity_ != 0 || previousIntensity_ != 0) {
        previousIntensity_ = Lerp(previousIntensity_, intensity_, Time::DeltaSeconds() * intensityLerpTime);
        OpenMouth(previousIntensity_);
    }
}

void VoiceLipSync::OpenMouth(float amount) {
    animator->SetLayerWeight(MouthLayer, amount / switchThreshold);
    animator->Play(normalLipsyncStateName, MouthLayer, amount);
}

}  // namespace velmora::passengers
