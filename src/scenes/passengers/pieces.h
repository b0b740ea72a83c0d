#pragma once

#include "scenes/passengers/passengers.h"

namespace velmora::passengers {
class PassengerViewGeneration;
}

// The parts of AddPassengers and RegisterPassengerTemplates.
namespace velmora::scenes {

passengers::PassportSpawner& AddPassports(Object& booth, int slot);
/// Returns the board's grip.
Interactable& AddWantedBoard(Object& booth, int slot);
passengers::DogView& AddDog(Object& booth);

/// Where a special character carries his things: a point by his left fist that follows it upright, on his body and on
/// his copy.
Object& AddCarryingKnot(Object& root);

void RegisterVoices();
/// The dog's barks and whines, at the triggers that it fires.
void AddDogVoice(Object& dog, const Observable<std::string>& triggers);

// What the other players of a match see of a booth.
struct Figure;
void RegisterPassengerReplicas();
void AddPassengerReplicaSpawner(passengers::PassengerViewGeneration& body, const Figure& figure);
void AddPassportReplicaSpawner(Object& passport);
void AddDogMultiplayerView(passengers::DogView& dog, int slot);

}  // namespace velmora::scenes
