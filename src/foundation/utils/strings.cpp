#include "foundation/utils/strings.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace velmora::foundation {
namespace {

const icu::Normalizer2& Normalizer(UNormalization2Mode mode) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getInstance(nullptr, "nfc", mode, status);
    if (U_FAILURE(status))
        throw InvalidOperationException(std::string("No Unicode normaliser: ") + u_errorName(status));
    return *normalizer;
}

icu::UnicodeString Normalize(const icu::UnicodeString& text, UNormalization2Mode mode) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString normal = Normalizer(mode).normalize(text, status);
    if (U_FAILURE(status)) throw InvalidOperationException(std::string("Cannot normalise: ") + u_errorName(status));
    return normal;
}

}  // namespace

std::string RemoveDiacritics(std::string_view text) {
    const icu::UnicodeString decomposed =
        Normalize(icu::UnicodeString::fromUTF8({text.data(), int32_t(text.size())}), UNORM2_DECOMPOSE);
    icu::UnicodeString plain;
    for (int32_t i = 0; i < decomposed.length(); i = decomposed.moveIndex32(i, 1)) {
        const UChar32 c = decomposed.char32At(i);
        if (u_charType(c) != U_NON_SPACING_MARK) plain.append(c);
    }
    std::string recomposed;
    return Normalize(plain, UNORM2_COMPOSE).toUTF8String(recomposed);
}

}  // namespace velmora::foundation
