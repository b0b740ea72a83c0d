#pragma once

#include <optional>
#include <vector>

#include "app_services/language/language.h"

namespace velmora::app_services {

/// The languages the game speaks, and the one the player chose, kept in the preferences.
class ISelectedLanguageRepository {
public:
    virtual ~ISelectedLanguageRepository() = default;

    /// The first is the default.
    virtual std::vector<Language> ValidLanguages() const = 0;
    virtual void Save(const Language& language) = 0;
    /// None while nothing valid was chosen.
    virtual std::optional<Language> GetSelectedLanguage() const = 0;
    /// The valid language of this code, in any letter case.
    virtual std::optional<Language> GetLanguageFromCodeMaybe(std::string_view code) const = 0;
};

class SelectedLanguageRepository final : public ISelectedLanguageRepository {
public:
    static constexpr auto SelectedLanguageKey = "SELECTED_LANGUAGE_KEY";

    std::vector<Language> ValidLanguages() const override;
    void Save(const Language& language) override;
    std::optional<Language> GetSelectedLanguage() const override;
    std::optional<Language> GetLanguageFromCodeMaybe(std::string_view code) const override;
};

}  // namespace velmora::app_services
