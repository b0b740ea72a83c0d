#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::app_services {

/// The columns of a text table, in order.
constexpr std::array<std::string_view, 6> TableLanguages{"en", "es", "pt", "fr", "de", "it"};

/// A line of a text table: `key | en | es | pt | fr | de | it`.
struct TextRow {
    std::string key;
    std::array<std::string, TableLanguages.size()> texts;
};

/// The rows of every table in a content folder. A faulty line throws a ContentException that names it.
std::vector<TextRow> ReadTextTables(std::string_view folder);

/// One column as a language file of `key,text` lines; nothing for a language that has no column.
std::optional<std::string> ReadLanguageFile(std::string_view folder, std::string_view language);

}  // namespace velmora::app_services
