#include "app_services/translation/translator_loader.h"

#include "app_services/translation/text_tables.h"
#include "engine/core/content.h"

namespace velmora::app_services {

TranslatorConfig TranslatorConfig::Load(std::string_view path) {
    const ContentNode file = Content::ReadJson(std::string(path) + ".json");
    const TranslatorConfig defaults;
    return {file.Get("FilesPath", defaults.filesPath), file.Get("FallbackLanguage", defaults.fallbackLanguage),
            file.Get("TextTemplatesPath", defaults.textTemplatesPath),
            file.Get("RemoteExtraFilesPath", defaults.remoteExtraFilesPath)};
}

TranslatorLoader::TranslatorLoader(TranslatorConfig config) : config_(std::move(config)) {
    const auto fallback = ReadLanguageFile(config_.filesPath, config_.fallbackLanguage);
    if (!fallback)
        throw LanguageNotFoundException("Language assets was not found at: " + config_.filesPath + "/" +
                                        config_.fallbackLanguage);
    fallbackLanguageData_ = *fallback;
}

std::shared_ptr<Translator> TranslatorLoader::GetTranslatorFor(std::string_view language) const {
    const std::string templates = config_.textTemplatesPath.empty() ? "" : Content::ReadText(config_.textTemplatesPath);
    const std::string selected = ReadLanguageFile(config_.filesPath, language).value_or(fallbackLanguageData_);
    const auto translator = TranslatorFactory::Create({selected, fallbackLanguageData_, templates});
    return translator;
}

}  // namespace velmora::app_services
