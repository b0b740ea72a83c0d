#pragma once

#include "items/api/item_types.h"
#include "scenes/items/item_parts.h"

namespace velmora::scenes {

/// The copy of a piece of food, which the others also see eaten.
inline constexpr auto FoodReplicaKey = "replicas/items/food";
/// The copy of something that blows up, which the others also see go off.
inline constexpr auto ExplosiveReplicaKey = "replicas/items/explosive";

/// Makes an item of the catalogue tappable, and gives it whatever it can do, with its effects, sounds and buttons.
void AddItemBehaviour(const ItemParts& item, const items::PassengerItemPointer& entry);

/// The copies that items with behaviours of their own show to the other players of a match.
void RegisterItemBehaviourReplicas();

}  // namespace velmora::scenes
