#pragma once

#include "app_services/translation/translator.h"

namespace velmora::app_services {

using LanguageNotFoundException = NamedException<"Velmora.NimbelTranslationClient.LanguageNotFoundException">;

struct TranslatorConfig {
    static constexpr auto DefaultPath = "Translator/config";

    static TranslatorConfig Load(std::string_view path = DefaultPath);

    /// The content folder of the text tables.
    std::string filesPath = "texts";
    std::string fallbackLanguage = "en";
    /// A content file of texts that all languages share, if any.
    std::string textTemplatesPath;
    /// The beginning of the address of extra texts, if any.
    std::string remoteExtraFilesPath;
};

/// Builds translators from the texts that ship with the game.
class TranslatorLoader {
public:
    /// Throws LanguageNotFoundException when the fallback language is missing.
    explicit TranslatorLoader(TranslatorConfig config);

    /// A language that is missing reads as the fallback. Extra texts join the translator when they arrive.
    std::shared_ptr<Translator> GetTranslatorFor(std::string_view language) const;

private:
    TranslatorConfig config_;
    std::string fallbackLanguageData_;
};

}  // namespace velmora::app_services
