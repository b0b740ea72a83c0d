#pragma once

#include "items/luggage/luggage_belt.h"

namespace velmora::scenes {

/// The suitcases that the theme groups name: "luggage/classic" and its kin.
void RegisterLuggageTemplates();

/// How many looks there are. A suitcase's `luggageId` is one below this.
int SuitcaseLookCount();
/// Only the look of a suitcase, closed. Returns its cover.
Object& AddSuitcaseLook(Object& suitcase, int luggageId);

/// What runs the booth's belt and keeps its table clear.
items::LuggageScannerView& AddLuggageBelt(Object& booth, int slot);

}  // namespace velmora::scenes
