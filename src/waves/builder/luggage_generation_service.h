#pragma once

#include <memory>
#include <vector>

#include "waves/builder/passenger_items_service.h"

namespace velmora::waves {

/// Packs suitcases, leaving no cell empty.
class LuggageGenerationService {
public:
    LuggageGenerationService(std::shared_ptr<const std::vector<items::Shape>> allShapes,
                             std::shared_ptr<PassengerItemsService> passengerItems)
        : allShapes_(std::move(allShapes)), passengerItems_(std::move(passengerItems)) {}

    /// The required item, if any, lies at a random spot and comes first; a sabotage follows if there is room for it;
    /// the rest are items that `fillers` allows, drawn shape by shape.
    Task<std::vector<items::LuggageItem>> Generate(items::ItemQuery fillers, items::ItemPtr requiredItem,
                                                   bool hasSabotage) const;

private:
    std::vector<const items::Shape*> GetAvailableShapes(const items::ItemQuery& fillers) const;

    std::shared_ptr<const std::vector<items::Shape>> allShapes_;
    std::shared_ptr<PassengerItemsService> passengerItems_;
};

}  // namespace velmora::waves
