#include "app_services/language/translations_runtime.h"

#include "app_services/language/language_provider.h"
#include "app_services/translation/translator_provider.h"

namespace velmora::app_services {

Observable<Unit> TranslationsRuntime::Initialize() {
    return rx::Call([this] {
        TranslatorProvider::InitTranslator(DefaultLanguage);
        foundation::VRRuntimeProvider::WhenReady().Subscribe(*this,
                                                             [] { LanguageProvider::GetLanguageService()->Setup(); });
    });
}

}  // namespace velmora::app_services
