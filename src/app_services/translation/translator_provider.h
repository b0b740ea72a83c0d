#pragma once

#include "app_services/translation/translator_loader.h"

namespace velmora::app_services {

/// The current translator and its language. They outlive a restart of the game.
struct TranslatorProvider {
    /// Loads the language and announces it.
    static void InitTranslator(std::string language, const TranslatorConfig& config = TranslatorConfig::Load());

    /// Empty until the first load.
    static std::shared_ptr<Translator> GetTranslator();
    static const std::string& GetCurrentLanguage();
    static Observable<std::string> OnLanguageChanged();

    /// Only sets the code: nothing is loaded or announced.
    static void ChangeLanguage(std::string language);
    static void SendLanguageChangedEvent(const std::string& language);
};

struct TranslatorServiceProvider {
    /// A translator that always speaks for the current one.
    static std::shared_ptr<Translator> GetTranslatorService();
};

}  // namespace velmora::app_services
