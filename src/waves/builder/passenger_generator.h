#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "waves/api/passenger_data.h"
#include "waves/builder/bingo_targets.h"
#include "waves/builder/luggage_generation_service.h"
#include "waves/looks/passenger_template_factory.h"

namespace velmora::waves {

/// The part that one passenger is to play in a wave. What the role leaves to chance, the passenger draws when he is
/// generated, in the order of his other draws.
struct PassengerRole {
    /// A criminal has these, a terrorist has a bomb spot, and an innocent has neither.
    std::vector<PassengerIllegalSpot> illegalSpots;
    std::optional<PassengerBombSpot> bombSpot;
    /// How many distinct spots a criminal draws for himself.
    int illegalSpotsToDraw = 0;
    /// A criminal whose amount of crime is nothing is still a criminal.
    bool isCriminal = false;
    bool isTerrorist = false;

    bool isStubborn = false;
    bool drawsStubbornness = false;
    bool hasLuggage = true;
    bool hasSabotage = false;
    /// A passenger of a match draws where a sabotage would go, whether or not he has one.
    bool drawsSabotagePlace = false;
    /// When given, the suitcase is filled from these categories alone.
    std::optional<items::Categories> luggageCategories;
    PlantedTarget bingoTarget;
    ThemePtr progressionTheme;

    bool IsCriminal() const { return isCriminal || isTerrorist || bombSpot || !illegalSpots.empty(); }
    /// A terrorist who has the bomb in his hand is on the wanted board too.
    bool Shows(PassengerIllegalSpot spot) const {
        return std::ranges::count(illegalSpots, spot) > 0 ||
               (spot == PassengerIllegalSpot::Face && bombSpot == PassengerBombSpot::CarryOn);
    }
};

/// What all the passengers of one wave draw from.
struct WaveStock {
    bool isTraining = false;
    /// The wanted board. A passenger with a wanted face has the one at his own id.
    std::vector<PassengerLook> wanted;
    /// The part of the illegal-items board that criminals carry.
    std::vector<items::ItemPtr> illegalItems;
    items::ItemPtr bomb;
    /// The items of the bingo card, which turn up in a pocket only when they are planted.
    items::ItemEntries bingoItems;
};

/// Gives the roles of one wave a look and belongings.
class PassengerGenerator {
public:
    PassengerGenerator(const PassengerTemplateFactory& looks, const PassengerItemsService& passengerItems,
                       const LuggageGenerationService& luggage, WaveStock& stock)
        : looks_(looks), passengerItems_(passengerItems), luggage_(luggage), stock_(stock) {}

    /// A special character whose face is his crime takes his place on the wanted board.
    Task<PassengerPtr> Generate(int id, PassengerRole role);

private:
    /// Draws what the role leaves to chance about the crime.
    static void DrawCrime(PassengerRole& role);
    Task<items::ItemPtr> GetLuggageRequiredItem(PassengerRole role) const;
    PassengerLook ChooseLook(int id, const PassengerRole& role);
    bool HasWantedFace(const PassengerLook& look) const;
    Task<items::ItemPtr> GetBingoItem(PassengerRole role) const;
    Task<std::vector<items::ItemPtr>> GetRandomPassengerItems(PassengerRole role, items::ItemPtr bingoItem,
                                                              bool hasSabotage) const;
    Task<std::vector<items::LuggageItem>> GetRandomLuggageItems(PassengerRole role, items::ItemPtr requiredItem,
                                                                bool hasSabotage) const;
    Task<items::ItemPtr> GetLegalItemWithHiddenBomb(items::PassengerItemCategory container,
                                                    items::Categories invalidCategories) const;

    const PassengerTemplateFactory& looks_;
    const PassengerItemsService& passengerItems_;
    const LuggageGenerationService& luggage_;
    WaveStock& stock_;
};

}  // namespace velmora::waves
