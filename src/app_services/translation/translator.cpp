/*
 * Looks up texts by key and fills in their placeholders. A translator owns the map that the parser
 * built; a lookup puts the key in upper case, and the calls with parameters pass the text found to
 * a ValueParser. That one repeats whole passes over the text, because a value may bring in
 * placeholders of its own. MixedParams stores positions as names, so that both kinds go through
 * the lookup by name.
 */
#include "app_services/translation/translator.h"

#include "engine/core/text.h"

namespace velmora::app_services {
namespace {

// A text that refers to itself would grow for ever, and one that does so several times would grow very fast.
constexpr int MaxRounds = 16;
constexpr std::size_t MaxBytes = 64 * 1024;

constexpr std::string_view PositionMark = "@%";

/// The placeholder that the text begins with; empty when there is none.
std::string_view LeadingPlaceholder(std::string_view text) {
    if (text.starts_with(PositionMark)) {
        // Takes every digit that follows, so "@%12" is position 12 and not position 1 followed by
        // a 2.
        const auto placeholder = text.substr(0, text.find_first_not_of("0123456789", PositionMark.size()));
        return placeholder == PositionMark ? "" : placeholder;
    }
    if (!text.starts_with('{')) return "";
    const auto end = text.find_first_of("{} \t\r\n\f\v", 1);
    // "{name}" counts, while "{}" and "{two words}" do not. In "{{name}" the search stops at the
    // second brace, which then begins a placeholder of its own.
    return end != text.npos && end > 1 && text[end] == '}' ? text.substr(0, end + 1) : "";
}

const std::string* Find(const NamedParams& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// Fills placeholders, and then those that the values brought with them.
struct ValueParser {
    const TranslationMap& translations;
    const NamedParams& named;
    const PositionalParams& positional;

    std::string Parse(std::string text) const {
        // With "{#GOLD}" as the first value, "@%1" becomes "{#GOLD}" in round one and the text of
        // GOLD in round two. If that text has no placeholders, round three changes nothing and
        // ends the loop.
        for (int round = 0; round < MaxRounds; ++round) {
            std::string filled = FillOnce(text);
            // A result over the limit is thrown away, and the text of the round before is returned
            // with its placeholders still in it.
            if (filled == text || filled.size() > MaxBytes) break;
            text = std::move(filled);
        }
        return text;
    }

    // One pass from left to right. Values go straight to the output and are not searched until the
    // next pass. A placeholder without a value is copied whole.
    std::string FillOnce(std::string_view text) const {
        std::string filled;
        while (!text.empty()) {
            const auto placeholder = LeadingPlaceholder(text);
            const auto piece = placeholder.empty() ? text.substr(0, 1) : placeholder;
            const std::string* value = placeholder.empty() ? nullptr : ValueOf(placeholder);
            filled += value ? std::string_view(*value) : piece;
            text.remove_prefix(piece.size());
        }
        return filled;
    }

    const std::string* ValueOf(std::string_view placeholder) const {
        if (placeholder.starts_with(PositionMark)) {
            // A number that cannot be read counts as 0, and positions start at 1, so such a
            // placeholder stays as written.
            const int position = text::Parse<int>(placeholder.substr(PositionMark.size())).value_or(0);
            if (position < 1) return nullptr;
            // Past the end of the list the whole placeholder serves as a name. This is how values
            // from SetPositionalValues are found, as TranslateByName passes an empty list.
            return position <= std::ssize(positional) ? &positional[position - 1] : Find(named, placeholder);
        }
        const auto name = placeholder.substr(1, placeholder.size() - 2);
        // "{#coins}" refers to the text of COINS; "{#}" is an ordinary name.
        const bool isKey = name.size() > 1 && name.starts_with('#');
        return isKey ? Find(translations, text::ToUpper(name.substr(1))) : Find(named, name);
    }
};

class DefaultTranslator final : public Translator {
public:
    explicit DefaultTranslator(TranslationMap translation) : translation_(std::move(translation)) {}

    Observable<std::string> OnKeyNotFound() const override { return keyNotFound_; }

    std::string Translate(std::string_view key) const override {
        std::string upperKey = text::ToUpper(key);
        if (const std::string* found = Find(translation_, upperKey)) return *found;
        keyNotFound_.OnNext(upperKey);
        return upperKey;
    }

    std::string TranslateByPosition(std::string_view key, const PositionalParams& values) const override {
        return ValueParser{translation_, {}, values}.Parse(Translate(key));
    }

    std::string TranslateByName(std::string_view key, const NamedParams& values) const override {
        return ValueParser{translation_, values, {}}.Parse(Translate(key));
    }

    void AddKeys(const TranslationMap& translations) override {
        // Replaces texts already there. Lookups use upper case, so the keys must come in upper
        // case, as the parsers give them.
        for (const auto& [key, value] : translations) translation_[key] = value;
    }

private:
    TranslationMap translation_;
    Subject<std::string> keyNotFound_;
};

}  // namespace

MixedParams& MixedParams::SetNamedValue(std::string key, std::string value) {
    parameters_[std::move(key)] = std::move(value);
    return *this;
}

MixedParams& MixedParams::SetPositionalValues(const PositionalParams& values) {
    // The first value goes under "@%1". A second call with fewer values leaves the higher
    // positions of the first in place.
    for (std::size_t i = 0; i < values.size(); ++i)
        parameters_[std::string(PositionMark) + std::to_string(i + 1)] = values[i];
    return *this;
}

std::string Translator::TranslateWith(std::string_view key, const MixedParams& values) const {
    return TranslateByName(key, values.GetParameters());
}

std::string Translator::TranslateSingularOrPlural(std::string_view key, int value) const {
    // For "coins", 1 looks up "coins" and 3 looks up "coins_plural"; so does 0.
    return TranslateByPosition(std::string(key) + (value == 1 ? "" : "_plural"), {std::to_string(value)});
}

std::shared_ptr<Translator> TranslatorFactory::Create(const LanguageTexts& texts) {
    return std::make_shared<DefaultTranslator>(GenerateTranslationMap(texts));
}

void TranslatorFactory::AddExtraLanguageData(Translator& translator, const LanguageTexts& texts) {
    translator.AddKeys(GenerateTranslationMap(texts));
}

}  // namespace velmora::app_services
