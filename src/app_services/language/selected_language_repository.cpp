#include "app_services/language/selected_language_repository.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"

namespace velmora::app_services {

std::vector<Language> SelectedLanguageRepository::ValidLanguages() const {
    // German comes before Italian, whatever their codes' order.
    return {
        {LanguageCode::EN, "English"},  {LanguageCode::ES, "Español"}, {LanguageCode::PT, "Português"},
        {LanguageCode::FR, "Français"}, {LanguageCode::DE, "Deutsch"}, {LanguageCode::IT, "Italiano"},
    };
}

void SelectedLanguageRepository::Save(const Language& language) {
    Preferences::SetString(SelectedLanguageKey, EnumName(language.code));
}

std::optional<Language> SelectedLanguageRepository::GetSelectedLanguage() const {
    const std::string saved = Preferences::GetString(SelectedLanguageKey);
    return saved.empty() ? std::nullopt : GetLanguageFromCodeMaybe(saved);
}

std::optional<Language> SelectedLanguageRepository::GetLanguageFromCodeMaybe(std::string_view code) const {
    const auto languages = ValidLanguages();
    const auto found = std::ranges::find(languages, text::ToLower(code), &Language::LowerCaseCode);
    return found == languages.end() ? std::nullopt : std::optional(*found);
}

}  // namespace velmora::app_services
