/*
 * Picks and loads recorded lines. A catalogue filters its voices by character, mood and subject,
 * draws one of the matches and has that voice load its clip. Moments and items differ only in how
 * subjects are compared and ids are built.
 */
#include "passengers/voice/voice_catalogue.h"

#include "engine/core/random.h"
#include "engine/core/text.h"

namespace velmora::passengers {

Task<VoiceClip> VoiceSetUp::LoadClip() const {
    // Copied before the wait, so the error message does not depend on the voice still being there
    // afterwards.
    const std::string key = assetReference;
    auto clip = co_await foundation::RefCountAssetLoader::LoadAssetAsyncRefCounted<AudioClip>(key);
    if (!clip) throw AssetException(fmt::format("The voice clip {} could not be loaded", key));
    co_return clip;
}

Task<VoiceClip> VoiceCatalogue::GetVoiceFor(std::string characterId, std::string subject, std::string mood) const {
    // A voice for "calm" answers only "calm", while one with no mood answers every mood.
    const auto allows = [](const std::string& own, const std::string& asked) { return own.empty() || own == asked; };
    std::vector<const VoiceSetUp*> candidates;
    for (const VoiceSetUp& voice : voices_) {
        if (allows(voice.characterId, characterId) && allows(voice.mood, mood) &&
            IsSameSubject(voice.subject, subject)) {
            candidates.push_back(&voice);
        }
    }
    if (candidates.empty()) co_return nullptr;
    // Each matching voice is one entry in the draw, so a subject recorded three times varies
    // between three lines.
    co_return co_await candidates[Random::Range(0, int(candidates.size()))]->LoadClip();
}

std::string PassengerMomentVoicePointer::FullId(const VoiceSetUp& voice) const {
    return fmt::format("{}_{}_{}_{}", voice.characterId, voice.subject, voice.mood, voice.index);
}

std::string PassengerItemVoicePointer::FullId(const VoiceSetUp& voice) const {
    // Has no index, so two recordings for the same character, item and mood share an id.
    return fmt::format("{}_{}_{}", voice.characterId, voice.subject, voice.mood);
}

bool PassengerItemVoicePointer::IsSameSubject(std::string_view a, std::string_view b) const {
    return text::ToLower(a) == text::ToLower(b);
}

VoiceCatalogues VoiceCatalogues::Load(const std::string& itemVoice, const std::string& momentVoice) {
    return {itemVoice.empty() ? nullptr : Assets::Get<PassengerItemVoicePointer>(itemVoice),
            momentVoice.empty() ? nullptr : Assets::Get<PassengerMomentVoicePointer>(momentVoice)};
}

}  // namespace velmora::passengers
