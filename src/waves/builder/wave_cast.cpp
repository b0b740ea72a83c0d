#include "waves/builder/wave_cast.h"

#include <cmath>
#include <numeric>

#include "foundation/collections/lists.h"
#include "waves/builder/wave_configuration.h"
#include "waves/chance.h"

namespace velmora::waves {
namespace {

using Spot = PassengerIllegalSpot;
using BombSpot = PassengerBombSpot;

/// Percent.
constexpr int StubbornChance = 75;
/// Among terrorists it is always this one who is stubborn.
constexpr int StubbornTerroristId = 2;
constexpr float TerroristShare = 0.6f;

constexpr int MultiplayerPassengers = 20;
constexpr int MultiplayerCriminals = 5;
constexpr int MultiplayerIllegalSpots = 2;
constexpr float PassengersWithSabotageChance = 0.33f;

int TerroristsAmong(int passengers) {
    return std::min(static_cast<int>(std::nearbyint(static_cast<float>(passengers) * TerroristShare)),
                    TotalFaceCriminals);
}

std::vector<Spot> DrawIllegalSpots(int amount) {
    std::vector spots{Spot::BodyItem, Spot::Face, Spot::Luggage};
    foundation::Shuffle(spots);
    spots.resize(amount);
    return spots;
}

BombSpot DrawBombSpot() {
    return foundation::GetRandomItem<BombSpot>(
        {BombSpot::Luggage, BombSpot::HiddenLuggage, BombSpot::HiddenBody, BombSpot::CarryOn});
}

/// Terrorists count towards the criminals, and may leave room for no other.
Cast CastCrowd(int passengers, int criminals, int spotsEach, bool withTerrorists) {
    const int terrorists = withTerrorists ? TerroristsAmong(passengers) : 0;
    Cast cast;
    for (int id = 0; id < passengers; ++id) {
        if (id < terrorists) {
            cast.push_back({.bombSpot = DrawBombSpot(), .isStubborn = id == StubbornTerroristId});
        } else {
            cast.push_back({.illegalSpots = DrawIllegalSpots(id < criminals ? spotsEach : 0),
                            .isStubborn = RandomWithChance(StubbornChance)});
        }
    }
    return cast;
}

void HandOutSabotages(Cast& cast) {
    std::vector<std::size_t> ids(cast.size());
    std::iota(ids.begin(), ids.end(), 0);
    foundation::Shuffle(ids);
    ids.resize(static_cast<std::size_t>(std::ceil(static_cast<float>(cast.size()) * PassengersWithSabotageChance)));
    for (const std::size_t id : ids) cast[id].hasSabotage = !cast[id].bombSpot;
}

/// The first passengers become the special ones. Terrorists, and everybody in a match, share the first look.
void DressForProgression(Cast& cast, const round::CharacterThemes& themes, bool isMultiplayer) {
    for (std::size_t id = 0; id < std::min(cast.size(), themes.size()); ++id) {
        cast[id].progressionTheme = themes[isMultiplayer || cast[id].bombSpot ? 0 : id];
    }
}

}  // namespace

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

Cast CastSinglePlay(const IWaveConfigurationRepository& configuration, bool withTerrorists,
                    const round::CharacterThemes& progression) {
    const int passengers = configuration.GetPassengers();
    const int criminals = configuration.GetCriminals();
    Cast cast = CastCrowd(passengers, criminals, configuration.GetAmountOfCriminalsStuff(), withTerrorists);
    DressForProgression(cast, progression, false);
    return cast;
}

Cast CastMultiplayer(bool withTerrorists, bool withSabotages, const round::CharacterThemes& progression) {
    Cast cast = CastCrowd(MultiplayerPassengers, MultiplayerCriminals, MultiplayerIllegalSpots, withTerrorists);
    if (withSabotages) HandOutSabotages(cast);
    DressForProgression(cast, progression, true);
    return cast;
}

}  // namespace velmora::waves
