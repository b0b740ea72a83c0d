#include "engine/audio/sound_library.h"
#include "engine/core/text.h"
#include "passengers/voice/voice_catalogue.h"
#include "scenes/passengers/pieces.h"

namespace velmora::scenes {
namespace {

/// The speaker whom each character id hears. An empty id stands for everybody.
using Cast = std::map<std::string, std::string>;

/// From the sounds keyed "<folder><subject>[/<mood>]/<speaker>".
template <class Catalogue>
std::shared_ptr<Catalogue> Collect(std::string_view folder, const Cast& cast) {
    auto catalogue = std::make_shared<Catalogue>();
    for (const std::string& key : SoundLibrary::Keys(folder)) {
        const auto words = text::Split(key.substr(folder.size()), '/');
        const std::string mood = words.size() > 2 ? words[1] : "";
        const auto sound = SoundLibrary::Get(key);
        for (const auto& [characterId, speaker] : cast) {
            if (speaker != words.back()) continue;
            for (const auto& take : sound->takes) {
                catalogue->Add({characterId, mood, words.front(), catalogue->GetNextIndex(), take->Name()});
            }
        }
    }
    return catalogue->Voices().empty() ? nullptr : catalogue;
}

/// `key` serves men and women, and "<key>/<speaker>" gives everybody that one speaker.
template <class Catalogue>
void RegisterCatalogues(std::string key, std::string_view folder) {
    Assets::RegisterFolder<Catalogue>(key, [key, folder](const std::string& asked) {
        return Collect<Catalogue>(
            folder, asked == key ? Cast{{"MA", "man"}, {"FA", "woman"}} : Cast{{"", asked.substr(key.size() + 1)}});
    });
}

}  // namespace

void RegisterVoices() {
    RegisterCatalogues<passengers::PassengerMomentVoicePointer>("voices/moments", "voice/");
    RegisterCatalogues<passengers::PassengerItemVoicePointer>("voices/items", "remark/");
}

}  // namespace velmora::scenes
