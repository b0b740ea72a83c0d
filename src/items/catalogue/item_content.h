#pragma once

#include <string>
#include <vector>

#include "engine/core/content.h"
#include "items/api/item_types.h"

namespace velmora::items {

/// Every shape name has to be there once, with cells that fit a suitcase.
std::vector<Shape> ReadShapes(const ContentNode& file);

/// Checks each entry, and that together they offer everything that building a fair wave asks for.
ItemEntries ReadCatalogue(const ContentNode& file, const std::vector<Shape>& shapes);

/// The names of the items that may stand on a bingo card.
std::vector<std::string> ReadBingoWhiteList(const ContentNode& file, const ItemEntries& catalogue);

/// What ships with the game, read anew at each call.
std::vector<Shape> LoadShapes();
ItemEntries LoadCatalogue();
std::vector<std::string> LoadBingoWhiteList(const ItemEntries& catalogue);

}  // namespace velmora::items
