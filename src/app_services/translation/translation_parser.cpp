/*
 * Turns the three texts of a language into one map from upper-case key to text. The header of the
 * selected text picks the parser. Both parsers read the lines from the weakest source to the
 * strongest and let a later entry overwrite an earlier one, which is how the selected text comes
 * to win.
 */
#include "app_services/translation/translation_parser.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/text.h"

namespace velmora::app_services {
namespace {

std::vector<std::string> LinesWeakestFirst(const LanguageTexts& texts, bool returnEndsLine) {
    const std::string joined = texts.templates + '\n' + texts.fallback + '\n' + texts.selected;
    // With "\r\n" this makes an extra empty line after each real one, which the semicolon parser
    // skips.
    return text::Split(returnEndsLine ? text::Replace(joined, "\r", "\n") : joined, '\n');
}

std::string_view WithoutQuotes(std::string_view field) {
    while (field.starts_with('"')) field.remove_prefix(1);
    while (field.ends_with('"')) field.remove_suffix(1);
    return field;
}

/// The "one" and "other" forms; nothing for a value that only looks as if it had them.
std::optional<std::pair<std::string, std::string>> PluralForms(std::string_view value) {
    if (!text::Contains(value, "\"one\"") || !text::Contains(value, "\"other\"")) return std::nullopt;
    // A quoted CSV field doubles its inner quotes, so {""one"":""coin"",""other"":""coins""}
    // becomes valid JSON here. Text that still fails to parse gives a value without the two forms
    // and is then kept as plain text.
    const Json forms = Json::TryParse(text::Replace(value, "\"\"", "\"")).value_or(Json());
    const Json* one = forms.Find("one");
    const Json* other = forms.Find("other");
    if (!one || !other || !one->Is(Json::Kind::String) || !other->Is(Json::Kind::String)) return std::nullopt;
    return std::pair(one->AsString(), other->AsString());
}

}  // namespace

bool IsLocalizationFormat(std::string_view selected) {
    constexpr std::string_view Header = "TID ID;";
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto line = selected.substr(0, selected.find('\n'));
    // The line must have exactly nine characters: "TID ID;es" passes, "TID ID;esp" does not.
    return line.size() == Header.size() + 2 && line.starts_with(Header) &&
           std::ranges::all_of(line.substr(Header.size()), isLetter);
}

TranslationMap ParseSemicolonFormat(const LanguageTexts& texts) {
    TranslationMap map;
    std::string* current = nullptr;
    bool inQuotes = false;
    for (const std::string& line : LinesWeakestFirst(texts, true)) {
        const bool quoted = line.starts_with("\"TID");
        if (quoted || line.starts_with("TID")) {
            auto fields = text::Split(line, ';');
            // A key line without a semicolon gets an empty text.
            fields.resize(2);
            inQuotes = quoted && fields[1].starts_with('"');
            // The pointer stays good while the map grows, because std::map does not move its
            // entries.
            current = &map[text::ToUpper(quoted ? WithoutQuotes(fields[0]) : fields[0])];
            *current = fields[1].substr(inQuotes);
        } else if (current && !line.empty()) {
            *current += '\n' + line;
        }
        // Tested after every line, since the closing quote may come on a later one. For
        // "TID_A";"Hi" the text is first Hi" and loses its last character here.
        if (inQuotes && current->ends_with('"')) {
            current->pop_back();
            inQuotes = false;
        }
    }
    return map;
}

TranslationMap ParseKeyValueFormat(const LanguageTexts& texts) {
    TranslationMap map;
    for (const std::string_view line : LinesWeakestFirst(texts, false)) {
        const auto comma = line.find(',');
        if (comma == line.npos) continue;
        const std::string key = text::ToUpper(line.substr(0, comma));
        const auto value = WithoutQuotes(text::Trim(line.substr(comma + 1)));

        if (const auto forms = PluralForms(value)) {
            // A key COINS with both forms fills COINS, COINS.ONE and TID_COINS with the first, and
            // COINS.OTHER and TID_COINS_PLURAL with the second. TranslateSingularOrPlural finds
            // that last one when asked for TID_COINS.
            map[key] = map[key + ".ONE"] = map["TID_" + key] = forms->first;
            map[key + ".OTHER"] = map["TID_" + key + "_PLURAL"] = forms->second;
        } else {
            // The text can be looked up with or without the prefix.
            map[key] = map["TID_" + key] = value;
        }
    }
    return map;
}

TranslationMap GenerateTranslationMap(const LanguageTexts& texts) {
    return IsLocalizationFormat(texts.selected) ? ParseSemicolonFormat(texts) : ParseKeyValueFormat(texts);
}

}  // namespace velmora::app_services
