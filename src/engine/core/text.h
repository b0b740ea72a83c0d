#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 throughout. Nothing here depends on the process's locale.
namespace velmora::text {

/// Keeps empty pieces: "a,,b" gives three.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

/// Both cover the letters of western European languages.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// A malformed sequence becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
/// In UTF-16 units, as the platforms count text: a character beyond the first plane, such as an emoji, counts twice.
std::size_t Utf16Length(std::string_view text);
/// In characters as a person sees them: a letter with its accents, a flag or an emoji made of several is one.
std::size_t PerceivedLength(std::string_view text);
/// At most this many characters.
std::string Truncate(std::string_view text, std::size_t characters);

/// Empty unless the whole text is a number that fits.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// True for an http or https address with a host and no blanks or control characters.
bool IsWebAddress(std::string_view address);

}  // namespace velmora::text
