#pragma once

#include <optional>
#include <vector>

#include "items/api/item_types.h"
#include "passengers/api/eccentric_passengers.h"
#include "round/api/bingo.h"
#include "waves/api/character_theme.h"

namespace velmora::waves {

class PassengerItemsService;

/// A square of the bingo card as it is planted in a passenger: either who he is, or an item in his pocket.
struct PlantedTarget {
    std::string eccentricId;
    ThemePtr eccentricTheme;
    items::ItemEntry item;
};

/// The squares of the bingo card that one wave brings to the desk.
class BingoTargets {
public:
    BingoTargets() = default;
    /// A stored card may name what the game no longer has. Such a target is skipped with a warning.
    BingoTargets(const std::vector<round::BingoTarget>& targets, const PassengerItemsService& passengerItems,
                 const passengers::IEccentricPassengerRepository* eccentrics);

    /// These have to stand on the illegal-items board: every illegal entry without a skin that bears the name of an
    /// item of the card.
    const items::ItemEntries& GetIllegalItems() const { return illegalItems_; }

    /// What each passenger gets, in the order of generation. Illegal items go to the first, where the criminals
    /// are, and the other targets to random later ones. Those that find no passenger wait for another wave.
    std::vector<PlantedTarget> Distribute(int totalPassengers) const;

private:
    items::ItemEntries illegalItems_;
    /// One entry for each illegal item of the card, in the card's order.
    items::ItemEntries illegalTargets_;
    std::vector<PlantedTarget> remaining_;
};

}  // namespace velmora::waves
