/*
 * Builds a translator for a language from the shipped tables and, if the settings name a remote
 * folder, adds downloaded texts to it. The fallback text is read once by the constructor and used
 * by each later call. GetTranslatorFor returns without waiting for the downloads, which write into
 * the translator it has handed out.
 */
#include "app_services/translation/translator_loader.h"

#include "app_services/translation/text_tables.h"
#include "engine/core/content.h"
#include "engine/core/text.h"
#include "engine/net/http_transport.h"

namespace velmora::app_services {
namespace {

/// A download that fails, or whose status says that it did, gives no text.
Observable<std::string> Download(const std::string& folder, std::string_view language) {
    // No separator is added, so the folder setting must end with its own slash: "extra/" and "ES"
    // give "extra/es.csv".
    const std::string address = folder + text::ToLower(language) + ".csv";
    return net::HttpTransport::Send({.url = address})
        .Select([](const net::HttpResponse& answer) { return answer.status / 100 == 2 ? answer.body : ""; })
        .Catch([address](const Error& error) {
            Log::Error("Error trying to start downloading csv {} : {}", address, error.Message());
            // Giving a value in place of the error lets the Zip in GetTranslatorFor still deliver
            // the other download.
            return rx::Return<std::string>();
        });
}

}  // namespace

TranslatorConfig TranslatorConfig::Load(std::string_view path) {
    const ContentNode file = Content::ReadJson(std::string(path) + ".json");
    // A setting that the file leaves out keeps the default of the struct.
    const TranslatorConfig defaults;
    return {file.Get("FilesPath", defaults.filesPath), file.Get("FallbackLanguage", defaults.fallbackLanguage),
            file.Get("TextTemplatesPath", defaults.textTemplatesPath),
            file.Get("RemoteExtraFilesPath", defaults.remoteExtraFilesPath)};
}

TranslatorLoader::TranslatorLoader(TranslatorConfig config) : config_(std::move(config)) {
    const auto fallback = ReadLanguageFile(config_.filesPath, config_.fallbackLanguage);
    // Fails when the tables have no column for the fallback language. A folder without rows does
    // not count as missing; it gives an empty text.
    if (!fallback)
        throw LanguageNotFoundException("Language assets was not found at: " + config_.filesPath + "/" +
                                        config_.fallbackLanguage);
    fallbackLanguageData_ = *fallback;
}

std::shared_ptr<Translator> TranslatorLoader::GetTranslatorFor(std::string_view language) const {
    const std::string templates = config_.textTemplatesPath.empty() ? "" : Content::ReadText(config_.textTemplatesPath);
    // For "ja", which has no column, the fallback text stands in as the selected one.
    const std::string selected = ReadLanguageFile(config_.filesPath, language).value_or(fallbackLanguageData_);
    const auto translator = TranslatorFactory::Create({selected, fallbackLanguageData_, templates});
    if (const std::string& folder = config_.remoteExtraFilesPath; !folder.empty()) {
        // InitTranslator uses a temporary loader that may be gone when the answers come, so the
        // lambda holds the translator and the templates, and not this.
        rx::Zip(Download(folder, language), Download(folder, config_.fallbackLanguage))
            .Subscribe(net::HttpTransport::Get(), [translator, templates](const auto& extra) {
                // One download is enough to go on; with neither, the translator stays as it was.
                if (extra.first.empty() && extra.second.empty()) return;
                TranslatorFactory::AddExtraLanguageData(*translator, {extra.first, extra.second, templates});
            });
    }
    // No language event follows when the extra texts arrive, so a label that is already drawn
    // shows them at its next refresh.
    return translator;
}

}  // namespace velmora::app_services
