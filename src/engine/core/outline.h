#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace velmora {

/// One line of an indented text file, with the deeper lines that follow it. Words are parted by spaces, and a
/// comment runs from "//" to the end of the line.
struct OutlineLine {
    std::shared_ptr<const std::string> file;
    int number = 0;
    std::vector<std::string> words;
    std::vector<OutlineLine> children;

    /// Throws a ContentException that names the file, the line and the field.
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;
};

std::vector<OutlineLine> ParseOutline(std::string_view fileName, std::string_view text);
/// A file of content/.
std::vector<OutlineLine> ReadOutline(std::string_view file);
/// The lines of every file with the extension under the folder, in the order of their paths.
std::vector<OutlineLine> ReadOutlines(std::string_view folder, std::string_view extension);

/// Reads a line from left to right. A field is a word followed by its values, and errors name the last one read.
class LineReader {
public:
    explicit LineReader(const OutlineLine& line) : line_(line) {}

    bool AtEnd() const { return next_ == line_.words.size(); }
    bool AtNumber() const;

    const std::string& Field();
    const std::string& Word();
    /// Steps over the next word if it is this one.
    bool Accept(std::string_view word);
    float Number();
    float Positive();
    int Integer(int min, int max);
    Vec3 Vector();
    /// Three numbers, or one that stands for all three.
    Vec3 Extents();
    void ExpectEnd();

    [[noreturn]] void Fail(std::string_view problem) const { line_.Fail(field_, problem); }

private:
    const OutlineLine& line_;
    std::size_t next_ = 0;
    std::string_view field_;
};

}  // namespace velmora
