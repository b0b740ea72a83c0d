/*
 * Defines the short prefixes that group analytics events into families.
 */
#pragma once

#include <string_view>

namespace velmora::app_services {

/// The family of an analytics event. The event goes out as `<prefix>_<name>`.
struct EventCategory {
    // A view, not a copy: the text must outlive the category, as the literals below do.
    std::string_view prefix;

    // Compares the prefix text, not its address.
    bool operator==(const EventCategory&) const = default;
};

// Gameplay with the name "login_attempt" goes out as "gpy_login_attempt".
struct EventCategories {
    static constexpr EventCategory Connection{"con"};
    static constexpr EventCategory Content{"cnt"};
    static constexpr EventCategory Conversion{"cnv"};
    static constexpr EventCategory Economy{"ecn"};
    static constexpr EventCategory Error{"err"};
    static constexpr EventCategory Gameplay{"gpy"};
    static constexpr EventCategory Monetization{"mon"};
    static constexpr EventCategory Navigation{"nav"};
    static constexpr EventCategory Notifications{"nti"};
    static constexpr EventCategory Progress{"prg"};
    static constexpr EventCategory Social{"soc"};
    static constexpr EventCategory Technical{"tec"};
};

}  // namespace velmora::app_services
