/*
 * Turns indented text into a tree of lines and reads the words of a line one after another.
 * ParseOutline splits each row into words and hangs it under the nearest earlier row with a
 * smaller indent. A LineReader then walks one line with next_, moving on as words are taken, and
 * problems are reported as exceptions through Fail.
 */
#include "engine/core/outline.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/content.h"

namespace velmora {
namespace {

constexpr std::string_view Blanks = " \t\r";

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    for (auto start = text.find_first_not_of(Blanks); start != text.npos;) {
        const auto end = text.find_first_of(Blanks, start);
        words.emplace_back(text.substr(start, end - start));
        // After the last word end is npos; the search from there finds nothing and ends the loop.
        start = text.find_first_not_of(Blanks, end);
    }
    return words;
}

std::optional<float> ToNumber(std::string_view word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number, so "3m" is refused. from_chars also accepts "inf" and
    // "nan", which the last test keeps out.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

void OutlineLine::Fail(std::string_view field, std::string_view problem) const {
    throw ContentException(fmt::format("{}:{}: {}: {}", *file, number, field, problem));
}

std::vector<OutlineLine> ParseOutline(std::string_view fileName, std::string_view text) {
    struct Level {
        int indent;
        OutlineLine* line;
    };

    // One copy of the name, shared by the lines, which may outlive this call.
    const auto file = std::make_shared<const std::string>(fileName);
    OutlineLine root;
    // The root's indent of -1 is below any real one, so the popping loop stops there and open is
    // never empty.
    std::vector<Level> open{{-1, &root}};
    for (int number = 1; !text.empty(); ++number) {
        const auto row = text.substr(0, text.find('\n'));
        // The last row may have no newline, and then size + 1 would reach past the text.
        text.remove_prefix(std::min(text.size(), row.size() + 1));

        // Cuts at the first "//" even inside a word: "a//b" leaves "a". Rows left empty are
        // skipped but still counted, and do not close a level.
        auto words = SplitWords(row.substr(0, row.find("//")));
        if (words.empty()) continue;
        // Counts characters, so a tab weighs as much as a single space.
        const int indent = int(row.find_first_not_of(Blanks));
        while (open.back().indent >= indent) open.pop_back();
        auto& siblings = open.back().line->children;
        // Growing this vector may move its lines, but pointers to them have just been popped from
        // open. With indents 0, 2, 2, the third row pops the second and joins it under the first.
        siblings.push_back({file, number, std::move(words), {}});
        open.push_back({indent, &siblings.back()});
    }
    return std::move(root.children);
}

std::vector<OutlineLine> ReadOutline(std::string_view file) { return ParseOutline(file, Content::ReadText(file)); }

std::vector<OutlineLine> ReadOutlines(std::string_view folder, std::string_view extension) {
    std::vector<OutlineLine> lines;
    for (const auto& file : Content::List(folder, extension))
        std::ranges::move(ReadOutline(file), std::back_inserter(lines));
    return lines;
}

bool LineReader::AtNumber() const { return !AtEnd() && ToNumber(line_.words[next_]); }

const std::string& LineReader::Field() {
    const auto& word = Word();
    // Set only after Word has succeeded, so a missing word leaves the earlier field name in place.
    field_ = word;
    return word;
}

const std::string& LineReader::Word() {
    if (AtEnd()) Fail("a value is missing");
    return line_.words[next_++];
}

// Moves on only when the word matches, so a caller can try several words in turn.
bool LineReader::Accept(std::string_view word) {
    if (AtEnd() || line_.words[next_] != word) return false;
    ++next_;
    return true;
}

float LineReader::Number() {
    const auto& word = Word();
    const auto number = ToNumber(word);
    if (!number) Fail(fmt::format("expected a number, found \"{}\"", word));
    return *number;
}

float LineReader::Positive() {
    const float number = Number();
    if (number <= 0) Fail("must be greater than 0");
    return number;
}

int LineReader::Integer(int min, int max) {
    const float number = Number();
    // Checked before the cast, which is undefined for a float outside int's range. Both bounds are
    // allowed; 2.0 passes and 2.5 does not.
    if (number != std::floor(number) || number < float(min) || number > float(max)) {
        Fail(fmt::format("expected a whole number from {} to {}", min, max));
    }
    return int(number);
}

// Braces guarantee evaluation from left to right, so the words become x, y and z in order; a call
// with parentheses would not.
Vec3 LineReader::Vector() { return {Number(), Number(), Number()}; }

Vec3 LineReader::Extents() {
    const float first = Number();
    // Takes one number or three: "2" gives (2, 2, 2), while "2 3" fails because the third is
    // missing.
    return AtNumber() ? Vec3{first, Number(), Number()} : Vec3(first);
}

void LineReader::ExpectEnd() {
    if (!AtEnd()) Fail(fmt::format("unexpected \"{}\"", line_.words[next_]));
}

}  // namespace velmora
