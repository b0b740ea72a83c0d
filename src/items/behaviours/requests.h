#pragma once

#include <string>

#include "engine/physics/contacts.h"

namespace velmora::items {

// What an item can ask of the passenger at the desk, who may not be listening.

void RequestState(std::string state);
void RequestInteraction(std::string interaction);
void RequestVoice(std::string moment, bool unique);

/// Whether what was met is part of any passenger.
bool TouchesPassenger(const Contact& contact);
/// For as long as the component lives, any passenger that its object strikes is in pain.
void HurtOnCollision(Component& component);

}  // namespace velmora::items
