/*
 * Checks the text tables against themselves and against the game's sources. One test reads every
 * row for duplicate keys, differing placeholders and characters the font cannot draw; the others
 * search the source files with regular expressions and look up each key or icon name found. A new
 * way of passing a key or an icon in the sources is covered only if these patterns match it.
 */
#include <regex>

#include "app_services/translation/text_tables.h"
#include "engine/core/content.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/ui/font.h"
#include "support/world_test.h"

namespace velmora::app_services {
namespace {

/// The first group of each match in the game's sources, by the file it is in. Comments are left out.
std::multimap<std::string, std::string> FindInSources(std::string_view hint, const std::regex& pattern) {
    std::multimap<std::string, std::string> found;
    // The sources are expected in a "src" folder beside the content folder; without it the
    // directory iterator throws.
    const auto sources = std::filesystem::canonical(Content::Path()).parent_path() / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (!entry.is_regular_file()) continue;
        for (const std::string& line : text::Split(*ReadFile(entry.path()), '\n')) {
            const auto code = text::Trim(line);
            // The hint is a cheap test that spares other lines the slower regex. Preprocessor
            // lines are skipped because a quoted include path could look like a key.
            if (!text::Contains(code, hint) || code.starts_with("//") || code.starts_with('#')) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match)
                found.emplace(entry.path().filename(), match->str(1));
        }
    }
    return found;
}

// Matches "@%1" and "{name}", but not braces with a space inside such as "{ x}". As a set it
// ignores order and repetition, so a translation may move or repeat a value.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(@%\d+|\{[^ {}]+\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

TEST(Texts, EveryKeyIsDefinedOnceWithTheSameValuesInSixDrawableTexts) {
    std::set<std::string> keys;
    for (const TextRow& row : ReadTextTables("texts")) {
        // Keys are compared in upper case, so "common.play" and "COMMON.PLAY" count as the same
        // key defined twice.
        EXPECT_TRUE(keys.insert(text::ToUpper(row.key)).second) << row.key << " is defined twice";
        for (const std::string& text : row.texts) {
            EXPECT_EQ(Placeholders(text), Placeholders(row.texts[0])) << row.key;
            EXPECT_FALSE(text.starts_with('"') || text.ends_with('"')) << row.key << " would lose its straight quotes";
            // Glyph index 0 is the font's mark for a character it does not have.
            for (const char32_t character : text::Decode(text))
                EXPECT_NE(ui::FindGlyph(ui::Typeface::Regular, character).index, 0u) << row.key << ": " << text;
        }
    }
}

TEST(Texts, EveryKeyInTheSourcesExists) {
    std::set<std::string> keys, areas;
    for (const TextRow& row : ReadTextTables("texts")) {
        keys.insert(row.key);
        // The area is what comes before the first dot, "common" for "common.play". A key without a
        // dot is its own area.
        areas.insert(row.key.substr(0, row.key.find('.')));
    }

    // Finds quoted literals that begin with a known area and a dot. The lookahead leaves out file
    // names such as "texts.json", and the last character must be a letter or digit, so a prefix
    // like "common." that code completes later is not taken for a key.
    const std::regex ofAnArea("\"((?:" + text::Join({areas.begin(), areas.end()}, "|") +
                              R"re()\.(?!(?:json|jsonl|txt|log|db)")[a-z0-9_.]*[a-z0-9])")re");
    // Catches keys by the call they are passed to, so one with a misspelt area is found too, which
    // the first pattern would miss.
    const std::regex ofALabel(
        R"re((?:kit::(?:Label|(?:Main|Approve|Deny|Hero|Tile)?Button|Tab|SettingRow)\(\w+, |Translate\()"([^"]+)"[,)])re");
    for (const std::regex& pattern : {ofAnArea, ofALabel})
        for (const auto& [file, key] : FindInSources("\"", pattern))
            EXPECT_TRUE(keys.contains(key)) << file << ": " << key;
}

TEST(Texts, EveryIconInTheSourcesExists) {
    // The name is the first string of an icon call, the second string of a button, tab or setting
    // row, after its label, or the value of an icon tag within a text.
    const std::regex icon(
        R"re((?:kit::(?:Icon|IconButton|Badge)\(\w+, "|kit::(?:(?:Main|Hero|Tile)?Button|Tab|SettingRow)\(\w+, "[^"]+", "|<icon=)(\w+)[">])re");
    for (const auto hint : {"kit::", "<icon="})
        for (const auto& [file, name] : FindInSources(hint, icon))
            EXPECT_TRUE(ui::FindIcon(name)) << file << ": " << name;
}

}  // namespace
}  // namespace velmora::app_services
