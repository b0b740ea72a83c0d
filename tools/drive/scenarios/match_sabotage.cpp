#include "drive/scenarios/match_sabotage.h"

#include "engine/interaction/interactable.h"
#include "items/api/passenger_item.h"

namespace velmora::drive {

std::string WhereSabotageGunsLie(Driver& driver) {
    std::string where;
    for (const auto& item : Scenes::FindComponents<items::PassengerItem>()) {
        if (item->GetItemName() != "sabotage_gun") continue;
        const Vec3 position = item->GetObject().Position();
        const Vec2 pixel = driver.OnScreen(item->GetObject());
        where += fmt::format(
            "; at ({:.2f} {:.2f} {:.2f}), pixel ({:.0f} {:.0f}), {}", position.x, position.y, position.z, pixel.x,
            pixel.y,
            item->grabInteractable && item->grabInteractable->IsAvailable() ? "to be taken" : "not to be taken");
    }
    return where.empty() ? "no gun in the hall" : where.substr(2);
}

}  // namespace velmora::drive
