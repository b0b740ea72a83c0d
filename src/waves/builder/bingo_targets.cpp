/*
 * Resolves bingo targets to items or characters and spreads them over the passengers of a wave.
 * The constructor does the lookups once and sorts the targets into illegal ones and the rest.
 * Distribute then gives the illegal ones to the first passengers and the rest to random later
 * ones, changing no member.
 */
#include "waves/builder/bingo_targets.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "waves/builder/passenger_items_service.h"
#include "waves/chance.h"

namespace velmora::waves {

BingoTargets::BingoTargets(const std::vector<round::BingoTarget>& targets, const PassengerItemsService& passengerItems,
                           const passengers::IEccentricPassengerRepository* eccentrics) {
    std::vector<round::BingoTarget> distinct;
    std::vector<std::string> itemNames;
    for (const auto& target : targets) {
        // A repeated target is planted once, at the place of its first appearance.
        if (std::ranges::find(distinct, target) != distinct.end()) continue;
        distinct.push_back(target);
        if (target.type == round::BingoSquareType::PassengerItem) itemNames.push_back(target.name);
    }
    // Every illegal entry that bears a target's name stands on the board.
    illegalItems_ = passengerItems.GetIllegalItemsFor(itemNames);

    for (const auto& target : distinct) {
        const bool isItem = target.type == round::BingoSquareType::PassengerItem;
        // Without a repository a character target finds no theme and ends in the warning below.
        const auto theme = !isItem && eccentrics ? eccentrics->GetTheme(target.name) : nullptr;
        const auto onBoard = std::ranges::find(illegalItems_, target.name, &items::PassengerItemPointer::itemName);
        const auto item = !isItem                          ? nullptr
                          : onBoard != illegalItems_.end() ? *onBoard
                                                           : passengerItems.GetPointerForId(target.name);
        // The order of these tests matters: a bomb is turned away before the board is considered,
        // so even one that stands on the board is not planted.
        if (theme) {
            remaining_.push_back({.eccentricId = target.name, .eccentricTheme = theme});
        } else if (!item || item->HasCategory(items::PassengerItemCategory::Bomb)) {
            Log::Warning("[WaveBuilderService] Skipping the unknown bingo target \"{}\"", target.name);
        } else if (onBoard != illegalItems_.end()) {
            // The criminal carries the very entry that the board shows.
            illegalTargets_.push_back(item);
        } else {
            remaining_.push_back({.item = item});
        }
    }
}

std::vector<PlantedTarget> BingoTargets::Distribute(int totalPassengers) const {
    std::vector<PlantedTarget> planted(totalPassengers);
    // Capped by the passengers: with three illegal targets and two passengers the third is left
    // out, and no later places remain.
    const std::size_t illegalCount = std::min(illegalTargets_.size(), planted.size());
    for (std::size_t i = 0; i < illegalCount; ++i) planted[i].item = illegalTargets_[i];
    if (remaining_.empty()) return planted;

    // Each later passenger draws a key, and those with the lowest get the targets in passenger order.
    std::vector<std::size_t> places;
    // With five passengers, two illegal targets and two others, an order of 2, 0, 1 gives places
    // 4, 2, 3. The first two are kept and sorted to 2, 4, so the first target goes to passenger 2
    // and the second to passenger 4.
    for (const std::size_t offset : RandomOrder(planted.size() - illegalCount)) places.push_back(illegalCount + offset);
    places.resize(std::min(places.size(), remaining_.size()));
    std::ranges::sort(places);
    // Replacing the whole entry loses nothing, because these places start after those of the
    // illegal targets.
    for (std::size_t i = 0; i < places.size(); ++i) planted[places[i]] = remaining_[i];
    return planted;
}

}  // namespace velmora::waves
