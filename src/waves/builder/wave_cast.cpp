/*
 * Builds the list of roles for a wave, in which a passenger's position is his id. The training
 * casts are fixed, while single play and matches go through one shared crowd builder with
 * different counts and flags. Sabotages and progression looks are then written into a finished
 * cast in place. Both steps look at the terrorist flag, so the roles have to be settled before
 * either runs.
 */
#include "waves/builder/wave_cast.h"

#include <cmath>
#include <numeric>

#include "waves/builder/wave_configuration.h"
#include "waves/chance.h"

namespace velmora::waves {
namespace {

using Spot = PassengerIllegalSpot;
using BombSpot = PassengerBombSpot;

/// Among terrorists it is always this one who is stubborn.
constexpr int StubbornTerroristId = 2;
constexpr float TerroristShare = 0.6f;

constexpr int MultiplayerPassengers = 20;
constexpr int MultiplayerCriminals = 5;
constexpr int MultiplayerIllegalSpots = 2;
constexpr float PassengersWithSabotageChance = 0.33f;

// Rounds to the nearest whole number and stops at the six wanted faces: 4 passengers give 2.4 and
// so 2 terrorists, while 20 give 12, cut to 6. The stubborn one has id 2, so a wave with fewer
// than three terrorists has none.
int TerroristsAmong(int passengers) {
    return std::min(static_cast<int>(std::nearbyint(static_cast<float>(passengers) * TerroristShare)),
                    TotalFaceCriminals);
}

/// Terrorists count towards the criminals, and may leave room for no other. Each passenger draws the rest himself.
Cast CastCrowd(int passengers, int criminals, int spotsEach, bool withTerrorists, bool isMatch) {
    const int terrorists = withTerrorists ? TerroristsAmong(passengers) : 0;
    Cast cast;
    for (int id = 0; id < passengers; ++id) {
        if (id < terrorists) {
            cast.push_back({.isTerrorist = true, .isStubborn = id == StubbornTerroristId});
        } else {
            // The id is compared with the whole count of criminals, which the terrorists have
            // already used up in part. Of 7 passengers with 5 criminals, ids 0 to 3 are terrorists
            // and only id 4 is an ordinary criminal.
            const bool isCriminal = id < criminals;
            cast.push_back({.illegalSpotsToDraw = !isCriminal ? 0
                                                  : isMatch   ? (id < TotalFaceCriminals ? MultiplayerIllegalSpots : 1)
                                                              : spotsEach,
                            .isCriminal = isCriminal,
                            .drawsStubbornness = true,
                            .drawsSabotagePlace = isMatch});
        }
    }
    return cast;
}

}  // namespace

void DressForProgression(Cast& cast, const round::CharacterThemes& themes, bool isMultiplayer) {
    for (std::size_t id = 0; id < std::min(cast.size(), themes.size()); ++id) {
        // The theme goes by the passenger's id, not by how many themes are used up. With two
        // terrorists and four themes in single play, ids 0 and 1 share theme 0, ids 2 and 3 take
        // themes 2 and 3, and theme 1 goes unused.
        cast[id].progressionTheme = themes[isMultiplayer || cast[id].isTerrorist ? 0 : id];
    }
}

void HandOutSabotages(Cast& cast) {
    const auto order = RandomOrder(cast.size());
    // Rounded up, so 20 passengers give 6.6 and so 7 marks. A mark that falls on a terrorist is
    // lost and not drawn again, which can leave fewer sabotages than marks.
    const auto marked =
        static_cast<std::size_t>(std::ceil(static_cast<float>(cast.size()) * PassengersWithSabotageChance));
    for (std::size_t i = 0; i < std::min(marked, order.size()); ++i)
        cast[order[i]].hasSabotage = !cast[order[i]].isTerrorist;
}

Cast CastBasicTraining() {
    return {
        {.illegalSpots = {Spot::BodyItem}, .hasLuggage = false},
        {.illegalSpots = {Spot::Luggage}},
        {.illegalSpots = {Spot::Face}, .isStubborn = true, .hasLuggage = false},
        {},
    };
}

Cast CastBombTraining() {
    return {
        {.bombSpot = BombSpot::HiddenLuggage},
        {.bombSpot = BombSpot::CarryOn},
        {.luggageCategories = items::Categories{items::PassengerItemCategory::Food}},
    };
}

Cast CastSinglePlay(const WaveCounts& counts, bool withTerrorists) {
    return CastCrowd(counts.passengers, counts.criminals, counts.spotsEach, withTerrorists, false);
}

Cast CastMultiplayer(bool withTerrorists) {
    return CastCrowd(MultiplayerPassengers, MultiplayerCriminals, MultiplayerIllegalSpots, withTerrorists, true);
}

WaveCounts DrawWaveCounts(const IWaveConfigurationRepository& configuration) {
    const int passengers = configuration.GetPassengers();
    const int criminals = configuration.GetCriminals();
    return {passengers, criminals, configuration.GetAmountOfCriminalsStuff()};
}

}  // namespace velmora::waves
