#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app_services/api/analytics.h"
#include "app_services/api/feature_toggles.h"
#include "app_services/language/language_platform.h"
#include "app_services/language/selected_language_repository.h"
#include "engine/reactive/subject.h"

namespace velmora::app_services {

/// Decides which language the game is shown in.
class ILanguageService {
public:
    virtual ~ILanguageService() = default;

    virtual bool IsMultiLanguageEnabled() const = 0;
    /// Loads the current language.
    virtual void Setup() = 0;
    /// Remembers the player's choice, loads it and announces it.
    virtual void SetLanguage(LanguageCode code) = 0;
    /// The first is the default.
    virtual std::vector<Language> GetAvailableLanguages() const = 0;
    /// English while the game speaks only English; else the player's choice, else the device's, else English.
    virtual Language GetCurrentLanguage() const = 0;
    virtual bool IsCurrentLanguageDefault() const = 0;
    virtual std::optional<std::string_view> GetLanguageFullName(LanguageCode code) const = 0;
};

class LanguageService final : public ILanguageService {
public:
    static constexpr auto LanguagePropertyKey = "language";

    LanguageService(std::shared_ptr<ISelectedLanguageRepository> selectedLanguageRepository,
                    std::shared_ptr<ITranslatorService> translatorService,
                    std::shared_ptr<ISystemLanguageService> systemLanguageService,
                    std::shared_ptr<IFeatureToggleService> featureToggleService,
                    std::shared_ptr<IAmplitudeService> amplitudeService,
                    Subject<OnLanguageChangeEvent> onLanguageChange);

    bool IsMultiLanguageEnabled() const override;
    void Setup() override;
    void SetLanguage(LanguageCode code) override;
    std::vector<Language> GetAvailableLanguages() const override;
    Language GetCurrentLanguage() const override;
    bool IsCurrentLanguageDefault() const override;
    std::optional<std::string_view> GetLanguageFullName(LanguageCode code) const override;

private:
    Language DefaultLanguage() const;
    void ReportAsUserProperty(const Language& language) const;

    std::shared_ptr<ISelectedLanguageRepository> selectedLanguageRepository_;
    std::shared_ptr<ITranslatorService> translatorService_;
    std::shared_ptr<ISystemLanguageService> systemLanguageService_;
    std::shared_ptr<IFeatureToggleService> featureToggleService_;
    std::shared_ptr<IAmplitudeService> amplitudeService_;
    Subject<OnLanguageChangeEvent> onLanguageChange_;
};

}  // namespace velmora::app_services
