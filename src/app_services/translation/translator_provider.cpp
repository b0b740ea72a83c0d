/*
 * Holds the one current translator, its language and the event of its change, shared by the whole
 * program. InitTranslator replaces the first two and then tells the listeners. Code that keeps a
 * translator for long can take the service, which looks up the current one on every call and so
 * follows each change. The service and the free function load the fallback language if nothing is
 * loaded yet, whereas GetTranslator just returns null.
 */
#include "app_services/translation/translator_provider.h"

#include "app_services/api/translate.h"
#include "engine/core/text.h"
#include "foundation/locator/provider.h"

namespace velmora::app_services {
namespace {

struct Current {
    std::shared_ptr<Translator> translator;
    std::string language;
    Subject<std::string> languageChanged;
};

Current& GetCurrent() {
    static Current current;
    return current;
}

/// Screens are built before start-up has chosen a language; until then they read in the fallback.
Translator& LoadedTranslator() {
    // This is a full InitTranslator, so it also sets the current language and sends the event.
    if (!GetCurrent().translator) TranslatorProvider::InitTranslator(TranslatorConfig::Load().fallbackLanguage);
    // Use the reference at once: the next load replaces the translator and may destroy it.
    return *GetCurrent().translator;
}

class TranslatorService final : public Translator {
public:
    // Missing keys are not reported through the service. To hear of them, subscribe to the
    // translator from GetTranslator, and again after each load.
    Observable<std::string> OnKeyNotFound() const override { return rx::Never<std::string>(); }
    std::string Translate(std::string_view key) const override { return LoadedTranslator().Translate(key); }
    std::string TranslateByPosition(std::string_view key, const PositionalParams& values) const override {
        return LoadedTranslator().TranslateByPosition(key, values);
    }
    std::string TranslateByName(std::string_view key, const NamedParams& values) const override {
        return LoadedTranslator().TranslateByName(key, values);
    }
    void AddKeys(const TranslationMap& translations) override { LoadedTranslator().AddKeys(translations); }
};

}  // namespace

void TranslatorProvider::InitTranslator(std::string language, const TranslatorConfig& config) {
    // If loading throws, nothing has been assigned yet, and the old translator and language stay
    // in force.
    GetCurrent().translator = TranslatorLoader(config).GetTranslatorFor(language);
    ChangeLanguage(language);
    // Must come last: listeners such as LocalizedText read the translator and the language from
    // here when the event reaches them.
    SendLanguageChangedEvent(language);
}

std::shared_ptr<Translator> TranslatorProvider::GetTranslator() { return GetCurrent().translator; }

const std::string& TranslatorProvider::GetCurrentLanguage() { return GetCurrent().language; }

Observable<std::string> TranslatorProvider::OnLanguageChanged() { return GetCurrent().languageChanged; }

void TranslatorProvider::ChangeLanguage(std::string language) { GetCurrent().language = std::move(language); }

void TranslatorProvider::SendLanguageChangedEvent(const std::string& language) {
    GetCurrent().languageChanged.OnNext(language);
}

std::shared_ptr<Translator> TranslatorServiceProvider::GetTranslatorService() {
    return Provider::Service<Translator, TranslatorService>("TranslatorService");
}

std::string TranslateByPosition(std::string_view key, const std::vector<std::string>& values) {
    // Runs after the values are filled in, so an escaped line break inside a value is turned as
    // well.
    return text::Replace(LoadedTranslator().TranslateByPosition(key, values), "\\n", "\n");
}

}  // namespace velmora::app_services
