#include "app_services/language/language_service.h"

#include "app_services/api/event_names.h"
#include "engine/core/enum_names.h"

namespace velmora::app_services {

LanguageService::LanguageService(std::shared_ptr<ISelectedLanguageRepository> selectedLanguageRepository,
                                 std::shared_ptr<ITranslatorService> translatorService,
                                 std::shared_ptr<ISystemLanguageService> systemLanguageService,
                                 std::shared_ptr<IFeatureToggleService> featureToggleService,
                                 std::shared_ptr<IAmplitudeService> amplitudeService,
                                 Subject<OnLanguageChangeEvent> onLanguageChange)
    : selectedLanguageRepository_(std::move(selectedLanguageRepository)),
      translatorService_(std::move(translatorService)),
      systemLanguageService_(std::move(systemLanguageService)),
      featureToggleService_(std::move(featureToggleService)),
      amplitudeService_(std::move(amplitudeService)),
      onLanguageChange_(std::move(onLanguageChange)) {}

bool LanguageService::IsMultiLanguageEnabled() const {
    return featureToggleService_->IsFeatureEnabled(FeatureTogglesIds::SupportsMultiLanguage);
}

void LanguageService::Setup() {
    const Language language = GetCurrentLanguage();
    translatorService_->SetLanguage(language.code);
    ReportAsUserProperty(language);
}

void LanguageService::SetLanguage(LanguageCode code) {
    const auto language = selectedLanguageRepository_->GetLanguageFromCodeMaybe(EnumName(code));
    if (!language) return;
    selectedLanguageRepository_->Save(*language);
    translatorService_->SetLanguage(code);
    onLanguageChange_.OnNext({*language});
    amplitudeService_->TagEvent(EventCategories::Gameplay, GameplayEvents::ChangeLanguage,
                                {{LanguagePropertyKey, EnumName(code)}});
    ReportAsUserProperty(*language);
}

std::vector<Language> LanguageService::GetAvailableLanguages() const {
    return selectedLanguageRepository_->ValidLanguages();
}

Language LanguageService::GetCurrentLanguage() const {
    if (!IsMultiLanguageEnabled()) return DefaultLanguage();
    if (const auto chosen = selectedLanguageRepository_->GetSelectedLanguage()) return *chosen;
    return selectedLanguageRepository_->GetLanguageFromCodeMaybe(EnumName(systemLanguageService_->GetSystemLanguage()))
        .value_or(DefaultLanguage());
}

bool LanguageService::IsCurrentLanguageDefault() const { return GetCurrentLanguage().code == DefaultLanguage().code; }

std::optional<std::string_view> LanguageService::GetLanguageFullName(LanguageCode code) const {
    const auto language = selectedLanguageRepository_->GetLanguageFromCodeMaybe(EnumName(code));
    return language ? std::optional(language->fullName) : std::nullopt;
}

Language LanguageService::DefaultLanguage() const { return selectedLanguageRepository_->ValidLanguages().front(); }

void LanguageService::ReportAsUserProperty(const Language& language) const {
    amplitudeService_->SetUserProperty(UserProperties::Language, language.LowerCaseCode());
}

}  // namespace velmora::app_services
