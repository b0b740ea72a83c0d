#pragma once

#include "engine/audio/audio_clip.h"
#include "foundation/assets/ref_count_asset_loader.h"

namespace velmora::passengers {

using VoiceClip = foundation::RefCountedAsset<AudioClip>;

/// One recorded line. An empty character or mood stands for all.
struct VoiceSetUp {
    std::string characterId;
    std::string mood;
    /// The moment it is for, or the item it is about.
    std::string subject;
    int index = 0;
    std::string assetReference;

    /// Fails when there is no such clip.
    Task<VoiceClip> LoadClip() const;
};

/// The lines of a character theme.
class VoiceCatalogue {
public:
    virtual ~VoiceCatalogue() = default;

    /// Loads one of the lines that fit, drawn at random. Null when none does.
    Task<VoiceClip> GetVoiceFor(std::string characterId, std::string subject, std::string mood) const;

    const std::vector<VoiceSetUp>& Voices() const { return voices_; }
    void Add(VoiceSetUp voice) { voices_.push_back(std::move(voice)); }
    void Clear() { voices_.clear(); }
    int GetNextIndex() const { return voices_.empty() ? 0 : voices_.back().index + 1; }
    virtual std::string FullId(const VoiceSetUp& voice) const = 0;

private:
    virtual bool IsSameSubject(std::string_view a, std::string_view b) const = 0;

    std::vector<VoiceSetUp> voices_;
};

/// What is said at each moment: a greeting, a cry of pain.
class PassengerMomentVoicePointer final : public VoiceCatalogue {
public:
    std::string FullId(const VoiceSetUp& voice) const override;

private:
    bool IsSameSubject(std::string_view a, std::string_view b) const override { return a == b; }
};

/// What is said when the officer picks up an item. Its name may be in any case.
class PassengerItemVoicePointer final : public VoiceCatalogue {
public:
    std::string FullId(const VoiceSetUp& voice) const override;

private:
    bool IsSameSubject(std::string_view a, std::string_view b) const override;
};

/// Either may be null.
struct VoiceCatalogues {
    std::shared_ptr<const PassengerItemVoicePointer> items;
    std::shared_ptr<const PassengerMomentVoicePointer> moments;

    /// By the asset keys that a theme names. An empty key gives none.
    static VoiceCatalogues Load(const std::string& itemVoice, const std::string& momentVoice);
};

}  // namespace velmora::passengers
