#pragma once

#include "drive/officer.h"

// What a player of a match sees of the things at the other seats: their suitcases on the belts and their tools in use.
namespace velmora::drive {

struct ItemsSeen {
    static constexpr auto Suitcase = "saw another seat's suitcase";
    static constexpr auto Tool = "saw another seat's wand in use";
};

/// Watches, every frame from now on, the copies of the other seats' suitcases and wands.
void WatchOthersItems();
/// What has been seen so far, each once: ItemsSeen's lines.
std::vector<std::string> NewlySeenItems();
/// Whether both have been seen.
bool HasSeenOthersItems();

/// Sweeps the wand over the passenger at the desk, for the others to see it in use, until that has been done once.
void ShowTheWand(Driver& driver, Officer& officer);

}  // namespace velmora::drive
