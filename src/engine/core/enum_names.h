#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of a scoped enumeration's members, for members with values from 0 to 63.
namespace velmora {
namespace detail {

constexpr int EnumRange = 64;

template <auto Member>
constexpr std::string_view MemberName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name = name.substr(name.rfind("= ") + 2);
    name.remove_suffix(1);
    // A value that is no member is spelled as a cast: (Kind)7.
    name = name.substr(name.find_last_of(":)") + 1);
    return name[0] >= '0' && name[0] <= '9' ? std::string_view() : name;
}

template <class E, int... Values>
constexpr auto MemberNames(std::integer_sequence<int, Values...>) {
    return std::array{MemberName<static_cast<E>(Values)>()...};
}

template <class E>
constexpr auto EnumNames = MemberNames<E>(std::make_integer_sequence<int, EnumRange>());

}  // namespace detail

/// Empty for a value that is no member.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::EnumRange ? detail::EnumNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (int i = 0; i < detail::EnumRange && !name.empty(); ++i) {
        if (detail::EnumNames<E>[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

/// The member with this value, if there is one: for numbers that come from a file or a peer.
template <class E>
constexpr std::optional<E> EnumFromValue(long long value) {
    if (value < 0 || value >= detail::EnumRange || detail::EnumNames<E>[value].empty()) return std::nullopt;
    return static_cast<E>(value);
}

}  // namespace velmora
