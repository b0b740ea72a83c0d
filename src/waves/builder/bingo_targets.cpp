#include "waves/builder/bingo_targets.h"

#include <numeric>

#include "engine/core/log.h"
#include "waves/builder/passenger_items_service.h"
#include "waves/chance.h"

namespace velmora::waves {

BingoTargets::BingoTargets(const std::vector<round::BingoTarget>& targets, const PassengerItemsService& passengerItems,
                           const passengers::IEccentricPassengerRepository* eccentrics) {
    for (auto target = targets.begin(); target != targets.end(); ++target) {
        if (std::find(targets.begin(), target, *target) != target) continue;

        const bool isItem = target->type == round::BingoSquareType::PassengerItem;
        const auto item = isItem ? passengerItems.GetPointerForId(target->name) : nullptr;
        const auto theme = !isItem && eccentrics ? eccentrics->GetTheme(target->name) : nullptr;
        if (theme) {
            remaining_.push_back({.eccentricId = target->name, .eccentricTheme = theme});
        } else if (!item || item->HasCategory(items::PassengerItemCategory::Bomb)) {
            Log::Warning("[WaveBuilderService] Skipping the unknown bingo target \"{}\"", target->name);
        } else if (item->IsIllegal()) {
            illegalItems_.push_back(item);
        } else {
            remaining_.push_back({.item = item});
        }
    }
}

std::vector<PlantedTarget> BingoTargets::Distribute(int totalPassengers) const {
    std::vector<PlantedTarget> planted(totalPassengers);
    const std::size_t illegalCount = std::min(illegalItems_.size(), planted.size());
    for (std::size_t i = 0; i < illegalCount; ++i) planted[i].item = illegalItems_[i];
    if (remaining_.empty()) return planted;

    // Each later passenger draws a key, and those with the lowest get the targets in passenger order.
    std::vector<std::size_t> places;
    for (const std::size_t offset : RandomOrder(planted.size() - illegalCount)) places.push_back(illegalCount + offset);
    places.resize(std::min(places.size(), remaining_.size()));
    std::ranges::sort(places);
    for (std::size_t i = 0; i < places.size(); ++i) planted[places[i]] = remaining_[i];
    return planted;
}

}  // namespace velmora::waves
