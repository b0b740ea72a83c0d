#pragma once

#include "app_services/language/language.h"

// What the language service asks of the device and of the texts.
namespace velmora::app_services {

/// The language the device is set to.
class ISystemLanguageService {
public:
    virtual ~ISystemLanguageService() = default;

    /// English for a language the game has no code for.
    virtual LanguageCode GetSystemLanguage() const = 0;
};

/// From the language part of the device's locale, such as "pt" of "pt-BR".
class CultureInfoSystemLanguageService final : public ISystemLanguageService {
public:
    LanguageCode GetSystemLanguage() const override;
};

/// Shows the texts in a language.
class ITranslatorService {
public:
    virtual ~ITranslatorService() = default;

    virtual void SetLanguage(LanguageCode code) = 0;
};

/// Loads the language into the translator, which announces it to the texts.
class PlatformTranslatorService final : public ITranslatorService {
public:
    void SetLanguage(LanguageCode code) override;
};

}  // namespace velmora::app_services
