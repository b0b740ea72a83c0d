#pragma once

#include "foundation/random/random_service.h"
#include "round/bingo/bingo_card.h"

// What the game does with the stored card.
namespace velmora::round {

/// The card, while bingo is enabled.
class GetBingo {
public:
    std::optional<Bingo> Execute() const;
};

/// Draws a new card of distinct eccentric passengers and white-listed items, and stores it.
class CreateBingo {
public:
    /// Too few items for the card gives a warning and no card.
    std::optional<Bingo> Execute(int width, int height, int eccentricCharactersCount);

private:
    foundation::RandomService random_;
};

/// What a mark brought.
struct MarkResult {
    bool isCompleted = false;
    /// Coins granted, or points sent to the leaderboard, the completion's included.
    int rewardAmount = 0;
    bool isCoinsReward = false;
};

/// Marks a square of the stored card, pays for it and tells the passengers.
class MarkSquare {
public:
    MarkResult Execute(int row, int column) const;
};

}  // namespace velmora::round
