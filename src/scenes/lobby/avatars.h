#pragma once

#include "commerce/api/player_avatars.h"
#include "scenes/player/player_rig.h"

namespace velmora::scenes {

namespace avatar_ids {
constexpr int Default = 0, Vampire = 1, Werewolf = 2, Zombie = 3;
}

/// Every avatar, the default one first. The same list for the whole run.
std::shared_ptr<const commerce::PlayerAvatarList> AvatarCatalogue();
/// How an avatar's picture stands on its button in the shop: as it is, pointed at, or chosen.
enum class PortraitLook { Plain, Pointed, Chosen };

/// The avatar's own picture, head and shoulders. Pointed at or chosen, it stands on a backdrop of that state's colour.
std::shared_ptr<Texture> AvatarPortrait(const commerce::PlayerAvatar& avatar, PortraitLook look = PortraitLook::Plain);
/// The selected avatar's hands low in the officer's view, and for a werewolf the button that raises them.
void AddAvatarHands(const PlayerRig& rig);

}  // namespace velmora::scenes
