/*
 * Passes requests for a passenger's lines to his local player and, when there is one, to the
 * player that reaches the other machines. Init creates the local player, InitInLine sets who
 * speaks and listens for bomb requests, and InitInFront adds the requests made at the desk. Finish
 * undoes all the subscriptions.
 */
#include "passengers/voice/voice_view.h"

#include "engine/animation/animator.h"
#include "passengers/api/voice.h"

namespace velmora::passengers {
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
    // The bomb subscription from the queue stays; this flag only changes which moments it answers.
    alreadyInFront_ = true;
    PassengerVoiceProvider::OnGenericAudioRequest().Subscribe(
        frontRequests_, [this](const GenericAudioRequest& request) {
            for (auto* player : Players())
                player->ReproduceMoment(characterId_, mood_, request.audioMoment, request.unique);
        });
    PassengerVoiceProvider::OnGrabItemVoiceAudioRequest().Subscribe(frontRequests_, [this](const auto& request) {
        for (auto* player : Players()) player->ReproduceItem(characterId_, mood_, request.toolName, true);
    });
}

void PassengerVoiceView::OnBombAudioRequest(const BombAudioRequest& request) {
    const std::string mood = request.Mood();
    Log::Info("Trying to reproduce {} for character {} with mood {}", request.audioMoment, characterId_, mood);
    // Every passenger with this subscription hears the request, so each decides by his own place.
    if (!request.CanReproduce(alreadyInFront_)) return;
    // Uses the request's mood in place of his usual one.
    for (auto* player : Players()) player->ReproduceMoment(characterId_, mood, request.audioMoment, true);
}

void PassengerVoiceView::Finish() {
    // Requests end before the players go. A second call, as on destruction, finds no players and
    // does nothing more.
    requests_.Clear();
    frontRequests_.Clear();
    for (auto* player : Players()) player->Clear();
    localAssetPlayer_.reset();
    otherAssetPlayer_ = nullptr;
}

void PassengerVoiceView::OnDestroyed() { Finish(); }

std::vector<IVoiceAssetPlayer*> PassengerVoiceView::Players() const {
    std::vector<IVoiceAssetPlayer*> players{localAssetPlayer_.get(), otherAssetPlayer_.Get()};
    // Either player can be missing, so callers loop without checking for null.
    std::erase(players, nullptr);
    return players;
}

}  // namespace velmora::passengers
