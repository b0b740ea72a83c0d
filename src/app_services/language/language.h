#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/text.h"

namespace velmora::app_services {

/// A member's name is the language's code in files, preferences and analytics.
enum class LanguageCode { EN, ES, PT, FR, IT, DE };

/// A language the game can be shown in.
struct Language {
    LanguageCode code;
    std::string_view fullName;

    /// Such as "pt".
    std::string LowerCaseCode() const { return text::ToLower(EnumName(code)); }
};

struct OnLanguageChangeEvent {
    Language languageSelected;
};

}  // namespace velmora::app_services
