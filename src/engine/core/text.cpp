/*
 * Cuts, joins, recases and measures UTF-8 text. Split, Join, Trim and Replace work on bytes, while
 * whatever needs characters goes through Decode, which takes code points off the front one by one,
 * and mostly back through Encode. Malformed input is replaced and not refused, so a trip through
 * both can change the bytes. PerceivedLength asks ICU for the boundaries a reader would see and
 * falls back on counting code points.
 */
#include "engine/core/text.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <algorithm>
#include <bit>
#include <memory>

namespace velmora::text {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t CaseDistance = 'a' - 'A';

// In both ranges the small letter lies 32 above its capital. The multiplication sign sits among
// the capitals without being a letter, and leaving it out also keeps the division sign, 32 above
// it, unchanged in ToUpper.
bool IsCapital(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= U'À' && c <= U'Þ' && c != U'×'); }

/// Takes one character off the front.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0xC3 is 11000011, so two bytes. None means
    // ASCII, and a single one is a continuation byte with no lead before it.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    // The shift binds tighter than the mask: for length 2 the mask is 0x1F, which leaves 3 of
    // 0xC3.
    char32_t character = lead & 0x7F >> length;
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and is read next as a lead, so a broken
        // sequence before "a" does not swallow the "a".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Indexed by length, the lowest value that needs so many bytes. The pair C0 80 decodes to 0,
    // below 0x80, and is replaced as an overlong form.
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < Smallest[length] || character > 0x10FFFF || surrogate ? Replacement : character;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // What follows the last separator is a piece too, so the result has at least one, even for an
    // empty text.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const auto& piece : pieces) {
        // Compares addresses and not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(Blanks);
    // The result points into the caller's text and must not outlive it.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match at the front forever, so it leaves the text as it is. What
    // has been put in is not searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    auto characters = Decode(text);
    for (auto& c : characters) c += IsCapital(c) ? CaseDistance : 0;
    return Encode(characters);
}

std::string ToUpper(std::string_view text) {
    auto characters = Decode(text);
    // For codes below 32 the unsigned subtraction wraps to a huge value, which is no capital, so
    // they stay unchanged.
    for (auto& c : characters) c -= IsCapital(c - CaseDistance) ? CaseDistance : 0;
    return Encode(characters);
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t c : characters) {
        const int trailing = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        constexpr unsigned Lead[] = {0, 0xC0, 0xE0, 0xF0};
        // U+00E9 has one trailing byte: the lead is 0xC0 | 3 = 0xC3, and the loop then adds 0x80 |
        // 0x29 = 0xA9.
        text += char(Lead[trailing] | c >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) text += char(0x80 | (c >> 6 * i & 0x3F));
    }
    return text;
}

std::size_t Utf16Length(std::string_view text) {
    constexpr char32_t FirstPaired = 0x10000;
    std::size_t units = 0;
    for (const char32_t c : Decode(text)) units += c < FirstPaired ? 1 : 2;
    return units;
}

std::size_t PerceivedLength(std::string_view text) {
    // Making one reads its rules; each thread keeps its own, since one may not be shared while it works.
    thread_local const std::unique_ptr<icu::BreakIterator> characters = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    // Without the rules, a person's count is nearest to the characters'.
    if (!characters || text.empty()) return Decode(text).size();

    UErrorCode status = U_ZERO_ERROR;
    UText* utf8 = utext_openUTF8(nullptr, text.data(), std::int64_t(text.size()), &status);
    characters->setText(utf8, status);
    std::size_t count = 0;
    if (U_SUCCESS(status)) {
        // Starts from the front boundary, so each further boundary that next() finds closes one
        // perceived character.
        characters->first();
        while (characters->next() != icu::BreakIterator::DONE) ++count;
    } else {
        count = Decode(text).size();
    }
    // The iterator keeps a clone of its own, which the next text replaces before it is read again.
    utext_close(utf8);
    return count;
}

std::string Truncate(std::string_view text, std::size_t characters) {
    // Counts code points, so a sequence of bytes is never split, though a letter may lose a
    // combining accent that follows it.
    return Encode(Decode(text).substr(0, characters));
}

bool IsWebAddress(std::string_view address) {
    // Taken as unsigned, bytes from 0x80 up do not turn negative and pass for control characters.
    if (std::ranges::any_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return false;
    const auto schemeEnd = address.find("://");
    if (schemeEnd == address.npos) return false;
    const std::string scheme = ToLower(address.substr(0, schemeEnd));
    const std::string_view rest = address.substr(schemeEnd + 3);
    return (scheme == "http" || scheme == "https") && !rest.empty() && rest.front() != '/';
}

}  // namespace velmora::text
