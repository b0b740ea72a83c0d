#include "app_services/language/language_service.h"

#include <algorithm>

#include "app_services/api/analytics.h"
#include "app_services/api/event_names.h"
#include "app_services/api/feature_toggles.h"
#include "app_services/translation/translator_provider.h"
#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "foundation/locator/provider.h"

namespace velmora::app_services {
namespace {

constexpr auto SelectedLanguageKey = "SELECTED_LANGUAGE_KEY";

constexpr std::array<Language, 6> ValidLanguages{{
    {LanguageCode::EN, "English"},
    {LanguageCode::ES, "Español"},
    {LanguageCode::PT, "Português"},
    {LanguageCode::FR, "Français"},
    {LanguageCode::DE, "Deutsch"},
    {LanguageCode::IT, "Italiano"},
}};
constexpr Language DefaultLanguage = ValidLanguages[0];

std::optional<Language> FindLanguage(std::string_view code) {
    const auto found = std::ranges::find(ValidLanguages, text::ToLower(code), &Language::LowerCaseCode);
    return found == ValidLanguages.end() ? std::nullopt : std::optional(*found);
}

void Load(const Language& language) { TranslatorProvider::InitTranslator(std::string(EnumName(language.code))); }

void ReportAsUserProperty(const Language& language) {
    AmplitudeProvider::GetAmplitudeService()->SetUserProperty(UserProperties::Language, language.LowerCaseCode());
}

}  // namespace

std::string Language::LowerCaseCode() const { return text::ToLower(EnumName(code)); }

bool LanguageService::IsMultiLanguageEnabled() const {
    return IsFeatureEnabled(FeatureTogglesIds::SupportsMultiLanguage);
}

std::span<const Language> LanguageService::GetAvailableLanguages() const { return ValidLanguages; }

Language LanguageService::GetCurrentLanguage() const {
    if (!IsMultiLanguageEnabled()) return DefaultLanguage;
    if (const auto chosen = FindLanguage(Preferences::GetString(SelectedLanguageKey))) return *chosen;
    return FindLanguage(text::Split(Device::Locale(), '-')[0]).value_or(DefaultLanguage);
}

bool LanguageService::IsCurrentLanguageDefault() const { return GetCurrentLanguage().code == DefaultLanguage.code; }

std::optional<std::string_view> LanguageService::GetLanguageFullName(LanguageCode code) const {
    const auto language = FindLanguage(EnumName(code));
    return language ? std::optional(language->fullName) : std::nullopt;
}

void LanguageService::Setup() {
    const Language language = GetCurrentLanguage();
    Load(language);
    ReportAsUserProperty(language);
}

void LanguageService::SetLanguage(LanguageCode code) {
    const auto language = FindLanguage(EnumName(code));
    if (!language) return;
    Preferences::SetString(SelectedLanguageKey, EnumName(code));
    Load(*language);
    LanguageProvider::OnLanguageChange().OnNext({*language});
    TagEvent(EventCategories::Gameplay, GameplayEvents::ChangeLanguage, {{"language", EnumName(code)}});
    ReportAsUserProperty(*language);
}

void PlayersLanguageRepository::Remove(LanguageCode language) {
    if (const auto found = std::ranges::find(languages_, language); found != languages_.end()) languages_.erase(found);
}

std::vector<LanguageCode> PlayersLanguageRepository::GetLanguages() const {
    std::vector<LanguageCode> distinct;
    for (const LanguageCode language : languages_)
        if (std::ranges::count(distinct, language) == 0) distinct.push_back(language);
    return distinct;
}

std::shared_ptr<LanguageService> LanguageProvider::GetLanguageService() { return Provider::Service<LanguageService>(); }

Subject<OnLanguageChangeEvent> LanguageProvider::OnLanguageChange() {
    return Provider::Shared<Subject<OnLanguageChangeEvent>>("LanguageProvider.OnLanguageChange");
}

std::shared_ptr<PlayersLanguageRepository> LanguageProvider::GetPlayersLanguageRepository() {
    return Provider::Service<PlayersLanguageRepository>("LanguageProvider.PlayersLanguageRepository");
}

Observable<Unit> TranslationsRuntime::Initialize() {
    return rx::Call([this] {
        TranslatorProvider::InitTranslator(DefaultLanguage);
        foundation::VRRuntimeProvider::WhenReady().Subscribe(*this,
                                                             [] { LanguageProvider::GetLanguageService()->Setup(); });
    });
}

}  // namespace velmora::app_services
