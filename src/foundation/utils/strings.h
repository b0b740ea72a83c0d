#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/error.h"
#include "engine/core/text.h"

namespace velmora::foundation {

/// Every letter without its accents and other marks, in any script. Letters of their own, such as ß and Ø, stay.
std::string RemoveDiacritics(std::string_view text);

/// The member of this name, in any letter case. Throws ArgumentException when there is none.
template <class E>
E ToEnum(std::string_view value) {
    for (int i = 0; i < detail::EnumRange; ++i) {
        const auto member = EnumFromValue<E>(i);
        if (member && text::ToLower(EnumName(*member)) == text::ToLower(value)) return *member;
    }
    throw ArgumentException("Requested value '" + std::string(value) + "' was not found.");
}

}  // namespace velmora::foundation
