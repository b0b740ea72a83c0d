#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace velmora::multiplayer {

inline constexpr int SeatCount = 3;
inline constexpr int NoSeat = -1;

constexpr bool IsSeat(int slot) { return slot >= 0 && slot < SeatCount; }

enum class MultiplayerMatchState : std::uint8_t {
    Waiting = 0,        ///< Between rounds; a wave is prepared.
    Round = 1,          ///< Passengers are judged and points are booked.
    Results = 2,        ///< Each gate shows its own seat's scoring.
    FlightResults = 3,  ///< Each gate shows the ranking of the seats.
    GateClosed = 4,     ///< The round is over; nothing spawns.
};

/// What a player did with one passenger or bomb.
enum class PassengerPointsType : std::int32_t {
    ApprovedTourist = 0,
    RejectedTourist = 1,
    ApprovedCriminal = 2,
    RejectedIllegalItem = 3,
    RejectedWanted = 4,
    RejectedTwoItemCriminal = 5,
    BombSuccess = 6,
    BombFail = 7,
};

struct CurrentMultiplayerState {
    MultiplayerMatchState stateName = MultiplayerMatchState::Waiting;

    bool operator==(const CurrentMultiplayerState&) const = default;
};

/// The local player has been given a seat.
struct OnConfirmPosition {
    Vec3 position;
    int slot = NoSeat;
};

struct OnPlayerDespawnedFromMatch {
    int playerId = 0;
};

struct ReportWrongPassengerData {
    int slot = NoSeat;
};

/// Asks the match's authority to book points for a seat.
struct RequestPoints {
    std::int32_t slot = NoSeat;
    PassengerPointsType passengerType = PassengerPointsType::ApprovedTourist;
};

/// One seat's tally for a round. Each counter wraps after 255.
struct PassengersTypeProcessed {
    static constexpr int PointsCorrectNotCriminalForMultiplayer = 100;
    static constexpr int PointsDenyingOneFactorCriminalForMultiplayer = 150;
    static constexpr int PointsDenyingTwoFactorsCriminalForMultiplayer = 100;
    static constexpr int PointsDenyingNotCriminalForMultiplayer = -150;
    static constexpr int PointsForBombSuccess = 500;
    static constexpr int PointsForBombFail = -500;

    std::uint8_t safePassengers = 0;
    std::uint8_t wantedCriminals = 0;
    std::uint8_t wantedCriminalsWithIllegalItems = 0;
    std::uint8_t illegalItems = 0;
    std::uint8_t rejectedSafePassengers = 0;
    std::uint8_t approvedCriminals = 0;
    std::uint8_t bombSuccess = 0;
    std::uint8_t bombFail = 0;

    /// This tally with one more of that type. Throws for a value outside the enumeration.
    [[nodiscard]] PassengersTypeProcessed Add(PassengerPointsType type) const;

    /// An innocent who was turned away counts against this figure, and once more by himself.
    int GetSafePassengerScore() const;
    int GetWantedCriminalScore() const;
    int GetIllegalItemScore() const;
    int GetWantedWithItemScore() const;
    int GetRejectedSafePassengerScore() const;
    int GetBombPoints() const;
    int GetBonusPoints() const;
    int GetPenaltyPoints() const;
    int TotalPassengersProcessed() const;
    /// Never below 0, and 0 once a criminal is aboard.
    int CalculateTotalPoints() const;

    bool operator==(const PassengersTypeProcessed&) const = default;
};

/// The whole match at one moment, as screens, music and analytics read it. The arrays are indexed by seat.
struct MatchStateInformation {
    std::array<std::string, SeatCount> players;  ///< Empty for a free seat.
    std::array<int, SeatCount> playerSlots{};    ///< Player ids; -1 for a free seat.
    std::array<PassengersTypeProcessed, SeatCount> passengersTypeProcessed{};
    int secondsLeft = 0;
    int localPlayerSlot = NoSeat;

    /// 65 seconds read "1:05".
    std::string GetFormattedTime() const;
    bool operator==(const MatchStateInformation&) const = default;
};

}  // namespace velmora::multiplayer
