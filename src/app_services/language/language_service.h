#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/runtime/runtime.h"

namespace velmora::app_services {

/// A member's name is the language's code in files, preferences and analytics.
enum class LanguageCode { EN, ES, PT, FR, IT, DE };

struct Language {
    LanguageCode code;
    std::string_view fullName;

    /// Such as "pt".
    std::string LowerCaseCode() const;
};

struct OnLanguageChangeEvent {
    Language languageSelected;
};

/// Decides which language the game is shown in.
class LanguageService {
public:
    bool IsMultiLanguageEnabled() const;
    /// The first is the default.
    std::span<const Language> GetAvailableLanguages() const;
    /// The player's choice, else the system's language, else the default.
    Language GetCurrentLanguage() const;
    bool IsCurrentLanguageDefault() const;
    std::optional<std::string_view> GetLanguageFullName(LanguageCode code) const;

    /// Loads the current language.
    void Setup();
    /// Remembers the player's choice, loads it and announces it.
    void SetLanguage(LanguageCode code);
};

/// The languages of the players in a session.
class PlayersLanguageRepository {
public:
    void Add(LanguageCode language) { languages_.push_back(language); }
    /// For one player: others may speak it too.
    void Remove(LanguageCode language);
    /// Each once, in the order they came.
    std::vector<LanguageCode> GetLanguages() const;

private:
    std::vector<LanguageCode> languages_;
};

struct LanguageProvider {
    static std::shared_ptr<LanguageService> GetLanguageService();
    static Subject<OnLanguageChangeEvent> OnLanguageChange();
    static std::shared_ptr<PlayersLanguageRepository> GetPlayersLanguageRepository();
};

/// Loads English at once, and the player's language when the remote toggles are known.
class TranslationsRuntime final : public foundation::VRRuntimeBehaviour {
public:
    static constexpr auto DefaultLanguage = "en";

    Observable<Unit> Initialize() override;
};

}  // namespace velmora::app_services
