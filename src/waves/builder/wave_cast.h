#pragma once

#include <string_view>
#include <vector>

#include "round/api/progression.h"
#include "waves/api/wave_services.h"
#include "waves/builder/passenger_generator.h"

// Who plays what in each type of wave. A cast is in the order of generation: terrorists, criminals, innocents.
namespace velmora::waves {

using Cast = std::vector<PassengerRole>;

/// The lessons in order: a pocket, a suitcase, a face, and then somebody to let through.
Cast CastBasicTraining();
/// A hidden bomb, a carried one, and then a suitcase of food that makes the dog bark for nothing.
Cast CastBombTraining();

/// How many passengers and criminals a wave of single play has, and how many ways each criminal shows his crime.
struct WaveCounts {
    int passengers = 0;
    int criminals = 0;
    int spotsEach = 0;
};
/// The passengers first, then the criminals.
WaveCounts DrawWaveCounts(const IWaveConfigurationRepository& configuration);

Cast CastSinglePlay(const WaveCounts& counts, bool withTerrorists);
Cast CastMultiplayer(bool withTerrorists);
/// Marks a third of the passengers of a match, drawn by a random key each; a terrorist carries no sabotage.
void HandOutSabotages(Cast& cast);
/// The first passengers become the special ones. Terrorists, and everybody in a match, share the first look.
void DressForProgression(Cast& cast, const round::CharacterThemes& themes, bool isMultiplayer);

}  // namespace velmora::waves
