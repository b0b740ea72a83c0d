#include "engine/ui/typesetting.h"

#include <charconv>

#include "engine/core/text.h"

namespace velmora::ui {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

template <class T>
std::optional<T> ReadNumber(std::string_view text, int base) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<Color> ReadColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::uint32_t> Named[]{
        {"red", 0xFF6B70}, {"green", 0x2FBF71}, {"yellow", 0xFFC43D}, {"blue", 0x7CC6F2}, {"white", 0xF7F9FB}};
    for (const auto& [name, rgb] : Named)
        if (text == name) return Color::Hex(rgb);

    const auto value = text.starts_with('#') ? ReadNumber<std::uint32_t>(text.substr(1), 16) : std::nullopt;
    if (value && text.size() == 7) return Color::Hex(*value);
    if (value && text.size() == 9) return Color::Hex(*value >> 8, float(*value & 0xFF) / 255);
    return std::nullopt;
}

class Speller {
public:
    Speller(Typeface typeface, std::span<const Sprite> sprites)
        : plain_(typeface), current_(typeface), sprites_(sprites) {}

    void AddText(std::string_view text) {
        for (const char32_t character : velmora::text::Decode(text)) {
            if (character == U'\r') continue;
            const Glyph glyph = FindGlyph(current_, character < U' ' ? U' ' : character);
            letters.push_back({character, glyph, CurrentColor()});
        }
    }

    /// False when the text is no tag.
    bool AddTag(std::string_view tag) {
        const auto equals = tag.find('=');
        const auto name = tag.substr(0, equals);
        const auto value = equals == tag.npos ? std::string_view() : tag.substr(equals + 1);

        if (name == "icon") return AddIcon(value, CurrentColor());
        if (name == "sprite") {
            const auto index = ReadNumber<std::size_t>(value, 10);
            return index && *index < sprites_.size() && AddIcon(sprites_[*index].icon, sprites_[*index].color);
        }
        if (name == "color") {
            const auto color = ReadColor(value);
            if (color) colors_.push_back(*color);
            return color.has_value();
        }

        if (tag == "/color" && !colors_.empty())
            colors_.pop_back();
        else if (tag == "b")
            current_ = plain_ == Typeface::Regular ? Typeface::Bold : Typeface::Black;
        else if (tag == "/b")
            current_ = plain_;
        else if (tag == "lt")
            AddText("<");
        else
            return false;
        return true;
    }

    std::vector<Letter> letters;

private:
    std::optional<Color> CurrentColor() const { return colors_.empty() ? std::nullopt : std::optional(colors_.back()); }

    bool AddIcon(std::string_view name, std::optional<Color> color) {
        auto glyph = FindIcon(name);
        if (!glyph) return false;
        glyph->advance *= InlineIconScale;
        letters.push_back({ReplacementCharacter, *glyph, color});
        return true;
    }

    Typeface plain_;
    Typeface current_;
    std::span<const Sprite> sprites_;
    std::vector<Color> colors_;
};

float Width(std::span<const Letter> letters) {
    float width = 0;
    for (const Letter& letter : letters) width += letter.glyph.advance;
    return width;
}

}  // namespace

std::string Escape(std::string_view written) { return text::Replace(written, "<", "<lt>"); }

std::vector<Letter> SpellPlain(std::string_view text, Typeface typeface) {
    Speller speller(typeface, {});
    speller.AddText(text);
    return std::move(speller.letters);
}

std::vector<Letter> SpellRich(std::string_view text, Typeface typeface, std::span<const Sprite> sprites) {
    Speller speller(typeface, sprites);
    for (auto open = text.find('<'); open != text.npos; open = text.find('<')) {
        speller.AddText(text.substr(0, open));
        text.remove_prefix(open + 1);
        const auto close = text.find('>');
        if (close != text.npos && speller.AddTag(text.substr(0, close)))
            text.remove_prefix(close + 1);
        else
            speller.AddText("<");
    }
    speller.AddText(text);
    return std::move(speller.letters);
}

std::vector<Line> BreakLines(std::span<const Letter> letters, float maxWidth) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    std::size_t wordBegin = 0;
    float width = 0;

    const auto endLine = [&](std::size_t end, std::size_t next, bool splitsWord) {
        lines.push_back({begin, end, Width(letters.subspan(begin, end - begin)), splitsWord});
        begin = wordBegin = next;
    };

    for (std::size_t at = 0; at < letters.size(); ++at) {
        const char32_t character = letters[at].character;
        if (character == U'\n') {
            endLine(at, at + 1, false);
            width = 0;
            continue;
        }
        width += letters[at].glyph.advance;
        if (width > maxWidth && character != U' ' && at > begin) {
            const bool splitsWord = wordBegin == begin;
            const std::size_t next = splitsWord ? at : wordBegin;
            std::size_t end = next;
            while (end > begin && letters[end - 1].character == U' ') --end;
            endLine(end, next, splitsWord);
            width = Width(letters.subspan(begin, at + 1 - begin));
        }
        if (character == U' ' || character == U'-') wordBegin = at + 1;
    }
    endLine(letters.size(), letters.size(), false);
    return lines;
}

}  // namespace velmora::ui
