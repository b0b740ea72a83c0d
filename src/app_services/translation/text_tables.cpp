/*
 * Reads the tables of a content folder, where one line holds a key and its text in each language,
 * and can cut out one language in the form that ParseKeyValueFormat reads.
 */
#include "app_services/translation/text_tables.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/content.h"
#include "engine/core/text.h"

namespace velmora::app_services {

std::vector<TextRow> ReadTextTables(std::string_view folder) {
    std::vector<TextRow> rows;
    for (const std::string& file : Content::List(folder, ".txt")) {
        int number = 0;
        for (const std::string& line : text::Split(Content::ReadText(file), '\n')) {
            // Skipped lines count too, so that an error gives the line's true place in the file.
            ++number;
            if (text::Trim(line).empty() || line.starts_with('#')) continue;

            auto cells = text::Split(line, '|');
            for (std::string& cell : cells) cell = std::string(text::Trim(cell));
            // Seven cells are needed, none of them empty. A text cannot contain the separator,
            // since that would make an eighth.
            if (cells.size() != 1 + TableLanguages.size() || std::ranges::count(cells, "") > 0)
                throw ContentException(fmt::format("{}, line {}: expected a key and six texts", file, number));
            std::ranges::move(cells.begin() + 1, cells.end(), rows.emplace_back(TextRow{cells[0]}).texts.begin());
        }
    }
    return rows;
}

std::optional<std::string> ReadLanguageFile(std::string_view folder, std::string_view language) {
    const auto column = std::ranges::find(TableLanguages, text::ToLower(language));
    if (column == TableLanguages.end()) return std::nullopt;

    std::string file;
    // For "pt" the index is 2, so each row gives its key, a comma and texts[2]. The text may hold
    // commas itself, as the parser splits at the first one.
    for (const TextRow& row : ReadTextTables(folder))
        file += row.key + ',' + row.texts[column - TableLanguages.begin()] + '\n';
    return file;
}

}  // namespace velmora::app_services
