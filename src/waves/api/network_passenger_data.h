#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "waves/api/passenger_data.h"

// Other players receive these records as raw memory, so their layout is a wire format and nothing in them is trusted.

namespace velmora::net {
class Archive;
}

namespace velmora::passengers {
class IEccentricPassengerRepository;
}

namespace velmora::round {
class ProgressionListConfigRepository;
}

namespace velmora::waves {

/// The look of an ordinary passenger.
struct NetworkPassengerData {
    static constexpr std::int32_t EmptyBodyPart = -1;
    static constexpr std::size_t ThemeNameCapacity = 64;

    std::int32_t beardId = EmptyBodyPart;
    std::int32_t eyebrowsId = EmptyBodyPart;
    std::int32_t hairId = EmptyBodyPart;
    std::int32_t torsoId = EmptyBodyPart;
    std::array<float, 4> skinTone{};
    std::int32_t pantsId = EmptyBodyPart;
    std::int32_t shoesId = EmptyBodyPart;
    std::int32_t headId = EmptyBodyPart;
    std::int32_t leftHandId = EmptyBodyPart;
    std::int32_t rightHandId = EmptyBodyPart;
    std::uint32_t themeNameLength = 0;
    std::array<std::uint32_t, ThemeNameCapacity> themeName{};
    std::uint32_t isMale = 0;

    static NetworkPassengerData From(const PassengerLook& passenger);
    /// Nothing, and a warning, when the record names a theme or a part that does not exist.
    std::optional<PassengerLook> ToLook(const ICharacterThemeRepository& themes) const;

    bool operator==(const NetworkPassengerData&) const = default;
};

static_assert(sizeof(NetworkPassengerData) == 316);
static_assert(offsetof(NetworkPassengerData, skinTone) == 16 && offsetof(NetworkPassengerData, themeNameLength) == 52);

/// Which special character a passenger is.
struct NetworkEccentricPassengerData {
    /// The eccentric's number, or an index into the list of progression themes.
    std::int32_t eccentricId = 0;
    std::uint32_t isProgressive = 0;

    /// Nothing when the passenger's eccentric id is no decimal number, as with progression passengers.
    static std::optional<NetworkEccentricPassengerData> From(const PassengerLook& passenger);
    static NetworkEccentricPassengerData FromForProgressive(int index) { return {index, 1}; }
    /// Null, and a warning, when there is no such character.
    ThemePtr ToTheme(const passengers::IEccentricPassengerRepository& eccentrics,
                     const round::ProgressionListConfigRepository& progression) const;

    bool operator==(const NetworkEccentricPassengerData&) const = default;
};

static_assert(sizeof(NetworkEccentricPassengerData) == 8);

/// Word by word, in the order of their fields.
void Transfer(net::Archive& archive, NetworkPassengerData& record);
void Transfer(net::Archive& archive, NetworkEccentricPassengerData& record);

}  // namespace velmora::waves
