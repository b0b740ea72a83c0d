#pragma once

#include <string>
#include <string_view>

namespace velmora::app_services {

/// A member's name is the language's code in files, preferences and analytics.
enum class LanguageCode { EN, ES, PT, FR, IT, DE };

/// A language the game can be shown in.
struct Language {
    LanguageCode code;
    std::string_view fullName;

    /// Such as "pt".
    std::string LowerCaseCode() const;
};

struct OnLanguageChangeEvent {
    Language languageSelected;
};

}  // namespace velmora::app_services
