#include "app_services/language/players_language_repository.h"

#include <algorithm>

namespace velmora::app_services {

void PlayersLanguageRepository::Remove(const PlayerLanguage& language) {
    if (const auto found = std::ranges::find(languages_, language); found != languages_.end()) languages_.erase(found);
}

std::vector<LanguageCode> PlayersLanguageRepository::GetLanguages() const {
    std::vector<LanguageCode> distinct;
    for (const PlayerLanguage& language : languages_) {
        if (std::ranges::count(distinct, language.GetLanguageCode()) == 0)
            distinct.push_back(language.GetLanguageCode());
    }
    return distinct;
}

}  // namespace velmora::app_services
