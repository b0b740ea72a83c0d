#include "foundation/utils/strings.h"

namespace velmora::foundation {
namespace {

constexpr char32_t FirstAccented = 0xC0;
/// The base letter of each character from FirstAccented on; a dot for one that has none.
constexpr std::string_view BaseLetters =
    "AAAAAA.CEEEEIIII.NOOOOO..UUUUY..aaaaaa.ceeeeiiii.nooooo..uuuuy.yAaAaAaCcCcCcCcDd..EeEeEeEeEeGgGg"
    "GgGgHh..IiIiIiIiI...JjKk.LlLlLl....NnNnNn...OoOoOo..RrRrRrSsSsSsSsTtTt..UuUuUuUuUuUuWwYyYZzZzZz.";

bool IsCombiningMark(char32_t c) { return c >= 0x300 && c <= 0x36F; }

}  // namespace

std::string RemoveDiacritics(std::string_view text) {
    std::u32string plain;
    for (const char32_t c : text::Decode(text)) {
        const std::size_t index = c - FirstAccented;
        if (!IsCombiningMark(c))
            plain += index < BaseLetters.size() && BaseLetters[index] != '.' ? BaseLetters[index] : c;
    }
    return text::Encode(plain);
}

}  // namespace velmora::foundation
