/*
 * Loads a line from the matching catalogue and plays it on the audio source, remembering which
 * subjects were handled. Moments and items share that memory and the same path; only moments
 * interrupt.
 */
#include "passengers/voice/voice_player.h"

namespace velmora::passengers {

void LocalVoiceAssetPlayer::ReproduceMoment(const std::string& characterId, const std::string& mood,
                                            const std::string& moment, bool isUnique) {
    Reproduce(catalogues_.moments, {characterId, mood, moment, isUnique, true}).Start(lookUps_);
}

void LocalVoiceAssetPlayer::ReproduceItem(const std::string& characterId, const std::string& mood,
                                          const std::string& item, bool isUnique) {
    Reproduce(catalogues_.items, {characterId, mood, item, isUnique, false}).Start(lookUps_);
}

void LocalVoiceAssetPlayer::Clear() {
    // Stopped first, so that a line still loading cannot add to the lists emptied below.
    lookUps_.Clear();
    assets_.clear();
    reproducedRequests_.clear();
}

Task<> LocalVoiceAssetPlayer::Reproduce(std::shared_ptr<const VoiceCatalogue> catalogue, Line line) {
    if (!catalogue || (line.isUnique && reproducedRequests_.contains(line.subject))) co_return;
    try {
        VoiceClip clip = co_await catalogue->GetVoiceFor(line.characterId, line.subject, line.mood);
        // The source may have gone while the clip was loading.
        if (!audioSource_) co_return;
        if (clip) PlayAudioAsset(std::move(clip), line.interrupts);
        // Reached even when no voice fitted, but not after a failed load, so a unique line that
        // failed can be asked for again.
        reproducedRequests_.insert(line.subject);
    } catch (...) {
        const Error error = Error::Current();
        Log::Error("Error trying to reproduce {}: {}\n{}", line.subject, error.Message(), error.ToString());
    }
}

void LocalVoiceAssetPlayer::PlayAudioAsset(VoiceClip clip, bool interrupts) {
    if (interrupts) audioSource_->Stop();
    audioSource_->PlayOneShot(clip->Asset());
    assets_.push_back(std::move(clip));
    // The fourth clip pushes out the oldest, leaving three held between calls.
    if (assets_.size() == MaximumAudioAssets) assets_.pop_front();
}

}  // namespace velmora::passengers
