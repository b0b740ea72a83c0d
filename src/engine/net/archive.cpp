/*
 * Carries values to and from 32-bit words on one path for both ways: Word appends to out_ while
 * in_ is unset, and otherwise takes four bytes off the front of in_.
 */
#include "engine/net/archive.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace velmora::net {

void Archive::Word(std::uint32_t& word) {
    if (!in_) {
        const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof word>>(word);
        out_.insert(out_.end(), bytes.begin(), bytes.end());
        return;
    }
    if (in_->size() < sizeof word) throw wire::MalformedMessage("The value is too short");
    std::memcpy(&word, in_->data(), sizeof word);
    in_ = in_->subspan(sizeof word);
}

void Archive::One(float& value) {
    auto word = std::bit_cast<std::uint32_t>(value);
    Word(word);
    value = std::bit_cast<float>(word);
    if (in_ && !std::isfinite(value)) throw wire::MalformedMessage("A number is not finite");
}

void Archive::Text(std::string& text, std::size_t capacity) {
    auto characters = text::Decode(text);
    auto length = std::uint32_t(std::min(characters.size(), capacity));
    // Padding gives every text of one capacity the same size: 64 makes 65 words with the length,
    // or 260 bytes.
    characters.resize(capacity);
    Word(length);
    // When reading, Word has just replaced the length with the sender's, so it is checked before
    // substr uses it.
    if (length > capacity) throw wire::MalformedMessage("A text is longer than its capacity");
    for (auto& character : characters) One(character);
    // There and back again, so that whatever is no character is replaced.
    text = text::Truncate(text::Encode(characters.substr(0, length)), capacity);
}

}  // namespace velmora::net
