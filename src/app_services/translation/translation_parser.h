#pragma once

#include <map>
#include <string>
#include <string_view>

namespace velmora::app_services {

/// Texts by upper-case key.
using TranslationMap = std::map<std::string, std::string, std::less<>>;

/// The three texts that make up a language. Where they share a key, the earlier one wins.
struct LanguageTexts {
    std::string selected;
    std::string fallback;
    std::string templates;
};

/// Whether the text begins with the header of the semicolon format, such as "TID ID;es".
bool IsLocalizationFormat(std::string_view selected);

/// Lines of `TID_KEY;text`, where any other line continues the text above it.
TranslationMap ParseSemicolonFormat(const LanguageTexts& texts);
/// Lines of `key,text`, where the text may be a JSON object of the forms "one" and "other".
TranslationMap ParseKeyValueFormat(const LanguageTexts& texts);

/// The selected text's format decides how all three are read.
TranslationMap GenerateTranslationMap(const LanguageTexts& texts);

}  // namespace velmora::app_services
