#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/core/color.h"
#include "engine/core/text.h"
#include "engine/net/wire.h"

namespace velmora::net {

/// Turns the values of properties and remote calls into 32-bit words and back. A record describes itself once, for
/// both ways, in its own namespace:
///
///     inline void Transfer(net::Archive& archive, Ticket& ticket) {
///         archive(ticket.seat, ticket.price);
///         archive.Text(ticket.name, 64);
///     }
///
/// Reading throws wire::MalformedMessage for a wrong size or a number that is not finite. An enumeration may hold any
/// value: check it with EnumFromValue.
class Archive {
public:
    template <class... T>
    static wire::Bytes Pack(T... values) {
        Archive archive;
        archive(values...);
        return std::move(archive.out_);
    }

    template <class... T>
    static void Unpack(std::span<const std::uint8_t> bytes, T&... values) {
        Archive archive;
        archive.in_ = bytes;
        archive(values...);
        if (!archive.in_->empty()) throw wire::MalformedMessage("The value is too long");
    }

    template <class... T>
    void operator()(T&... values) {
        (One(values), ...);
    }

    /// A length and `capacity` characters. A longer text is cut.
    void Text(std::string& text, std::size_t capacity);

private:
    void Word(std::uint32_t& word);
    void One(float& value);
    void One(Vec3& value) { (*this)(value.x, value.y, value.z); }
    void One(Vec4& value) { (*this)(value.x, value.y, value.z, value.w); }
    void One(Color& value) { (*this)(value.r, value.g, value.b, value.a); }

    template <class T, std::size_t Size>
    void One(std::array<T, Size>& values) {
        for (auto& value : values) One(value);
    }

    template <class T>
    void One(T& value) {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            static_assert(sizeof(T) <= sizeof(std::uint32_t));
            auto word = static_cast<std::uint32_t>(value);
            Word(word);
            value = static_cast<T>(word);
        } else {
            Transfer(*this, value);
        }
    }

    wire::Bytes out_;
    std::optional<std::span<const std::uint8_t>> in_;
};

/// A text of at most so many characters.
template <std::size_t Capacity>
class NetworkString {
public:
    NetworkString() = default;
    NetworkString(std::string_view value) : value_(text::Truncate(value, Capacity)) {}
    NetworkString(const std::string& value) : NetworkString(std::string_view(value)) {}
    NetworkString(const char* value) : NetworkString(std::string_view(value)) {}

    const std::string& Value() const { return value_; }
    bool operator==(const NetworkString&) const = default;
    friend void Transfer(Archive& archive, NetworkString& self) { archive.Text(self.value_, Capacity); }

private:
    std::string value_;
};

}  // namespace velmora::net
