#pragma once

#include "scenes/passengers/passengers.h"

// The parts of AddPassengers and RegisterPassengerTemplates.
namespace velmora::scenes {

passengers::PassportSpawner& AddPassports(Object& booth, int slot);
/// Returns the board's grip.
Interactable& AddWantedBoard(Object& booth, int slot);
passengers::DogView& AddDog(Object& booth);

void RegisterVoices();

}  // namespace velmora::scenes
