#pragma once

#include <functional>

#include "drive/driver.h"

// What the players of a match see of one another's avatars and wearables.
namespace velmora::drive {

enum class MatchLook { AsIs, Werewolf, Cap };

/// In the lobby, before the match: becomes the werewolf through the extras and the wardrobe, or puts on a cap.
void DressForMatch(Driver& driver, MatchLook look);
/// During a round, in the host: waits a while for another officer who has turned and holds something, at best while
/// the passengers at his gate wear their hats, and takes his picture from over the next desk and from before his own.
/// False when nobody was at work.
bool ShotOfAnOfficerAtWork(Driver& driver, Seconds limit);
/// During the match, in a guest: tells once what each other player's body is and wears.
void TellLooks(const std::function<void(std::string_view)>& tell);
/// In the host, once everybody is seated: he sees the werewolf and the cap, the guests see them on each other, and his
/// own trip to the wardrobe under his seat and back. `says` asks whether a guest has told a line.
void ExpectLooks(Driver& driver, int werewolfSeed, const std::function<bool(std::string_view)>& werewolfSays,
                 int capSeed, const std::function<bool(std::string_view)>& capSays);

}  // namespace velmora::drive
