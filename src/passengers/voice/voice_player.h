#pragma once

#include <deque>
#include <set>

#include "engine/audio/audio_source.h"
#include "passengers/voice/voice_catalogue.h"

namespace velmora::passengers {

/// Says a passenger's lines, here or on the other players' machines. A unique line is said at most once.
class IVoiceAssetPlayer {
public:
    virtual ~IVoiceAssetPlayer() = default;
    /// Cuts off what he is saying.
    virtual void ReproduceMoment(const std::string& characterId, const std::string& mood, const std::string& moment,
                                 bool isUnique) = 0;
    /// Over what he is saying.
    virtual void ReproduceItem(const std::string& characterId, const std::string& mood, const std::string& item,
                               bool isUnique) = 0;
    /// Forgets what was said.
    virtual void Clear() = 0;
};

/// Plays them on an audio source. A line that is still loading ends with the player.
class LocalVoiceAssetPlayer final : public IVoiceAssetPlayer {
public:
    LocalVoiceAssetPlayer(VoiceCatalogues catalogues, Ref<AudioSource> audioSource)
        : catalogues_(std::move(catalogues)), audioSource_(std::move(audioSource)) {}

    void ReproduceMoment(const std::string& characterId, const std::string& mood, const std::string& moment,
                         bool isUnique) override;
    void ReproduceItem(const std::string& characterId, const std::string& mood, const std::string& item,
                       bool isUnique) override;
    void Clear() override;

private:
    static constexpr std::size_t MaximumAudioAssets = 4;

    struct Line {
        std::string characterId;
        std::string mood;
        std::string subject;
        bool isUnique;
        bool interrupts;
    };

    Task<> Reproduce(std::shared_ptr<const VoiceCatalogue> catalogue, Line line);
    void PlayAudioAsset(VoiceClip clip, bool interrupts);

    VoiceCatalogues catalogues_;
    Ref<AudioSource> audioSource_;
    std::set<std::string> reproducedRequests_;
    std::deque<VoiceClip> assets_;
    CompositeDisposable lookUps_;
};

}  // namespace velmora::passengers
