#pragma once

#include <vector>

#include "waves/api/passenger_data.h"
#include "waves/builder/passenger_items_service.h"

namespace velmora::waves {

/// Chooses what one passenger wears on his head, from the groups that his theme allows.
class WearableChoice {
public:
    WearableChoice(const PassengerItemsService& passengerItems, const PassengerLook& look)
        : passengerItems_(passengerItems), look_(look) {}

    Task<std::vector<items::ItemPtr>> GetRandomWearableItems();

private:
    /// Whether the theme had something of these types.
    Task<bool> PutOn(std::vector<items::WearableType> types);

    const PassengerItemsService& passengerItems_;
    const PassengerLook& look_;
    std::vector<items::ItemPtr> worn_;
};

}  // namespace velmora::waves
