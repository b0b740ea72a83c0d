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

Cast CastSinglePlay(const IWaveConfigurationRepository& configuration, bool withTerrorists,
                    const round::CharacterThemes& progression);
Cast CastMultiplayer(bool withTerrorists, bool withSabotages, const round::CharacterThemes& progression);

}  // namespace velmora::waves
