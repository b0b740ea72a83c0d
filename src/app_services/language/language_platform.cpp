/*
 * Turns the device's locale into a language of the game, and passes a chosen language to the
 * translator by its code.
 */
#include "app_services/language/language_platform.h"

#include "app_services/translation/translator_provider.h"
#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "engine/device/device.h"

namespace velmora::app_services {

LanguageCode CultureInfoSystemLanguageService::GetSystemLanguage() const {
    // The names in LanguageCode are upper case: "pt-BR" becomes "PT" and matches, while "ja-JP"
    // becomes "JA" and falls back to EN.
    const std::string language = text::ToUpper(text::Split(Device::Locale(), '-')[0]);
    return ParseEnum<LanguageCode>(language).value_or(LanguageCode::EN);
}

void PlatformTranslatorService::SetLanguage(LanguageCode code) {
    TranslatorProvider::InitTranslator(std::string(EnumName(code)));
}

}  // namespace velmora::app_services
