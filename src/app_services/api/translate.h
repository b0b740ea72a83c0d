#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace velmora::app_services {

std::string TranslateByPosition(std::string_view key, const std::vector<std::string>& values);

/// The text of a key of content/texts in the current language, with the values in place of `@%1`, `@%2` and so on.
template <class... Values>
std::string Translate(std::string_view key, const Values&... values) {
    return TranslateByPosition(key, {fmt::to_string(values)...});
}

}  // namespace velmora::app_services
