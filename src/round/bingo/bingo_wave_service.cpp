/*
 * Chooses which open squares the next wave should carry and lists the items the current card asks
 * for. Both answers start from ActiveCard, so they are empty when there is no card, when it is
 * completed, or when multiplayer bingo is switched off. The number of targets follows the marks
 * made since the first request that found an active card.
 */
#include "round/bingo/bingo_wave_service.h"

#include <algorithm>

#include "app_services/api/feature_toggles.h"
#include "round/bingo/bingo_actions.h"
#include "round/bingo/bingo_provider.h"

namespace velmora::round {

using FeatureToggleIds = app_services::FeatureTogglesIds;

std::optional<Bingo> BingoWaveService::ActiveCard(bool isMultiplayer) const {
    if (isMultiplayer && !app_services::IsFeatureEnabled(FeatureToggleIds::IsBingoMultiplayerEnabled)) return {};
    auto bingo = BingoProvider::GetBingoAction()->Execute();
    if (!bingo || bingo->IsCompleted()) return std::nullopt;
    return bingo;
}

std::vector<BingoTarget> BingoWaveService::GetBingoTargets(bool isMultiplayer) {
    const auto bingo = ActiveCard(isMultiplayer);
    if (!bingo) return {};
    if (startingMarks_ < 0) startingMarks_ = bingo->TotalMarks();
    const int markedSinceStart = bingo->TotalMarks() - startingMarks_;
    // Takes the first entry whose limit is not yet passed, so entries must be in rising order.
    // With limits 5 and 8, six new marks choose the second.
    const auto entry = std::ranges::find_if(
        configuration_.config, [&](const auto& each) { return each.maxSquaresCompleted >= markedSinceStart; });
    // Past the last entry, the last one goes on.
    if (configuration_.config.empty()) return {};
    const auto& chosen = entry == configuration_.config.end() ? configuration_.config.back() : *entry;

    auto candidates = bingo->GetUnmarkedSquares();
    std::vector<BingoTarget> targets;
    for (int i = 0; i < chosen.maxAppearances && !candidates.empty(); ++i) {
        auto pick = candidates.end();
        // The first minEccentric picks take eccentric passengers in card order; once none is left,
        // they fall back to a random square like the other picks.
        if (i < chosen.minEccentric) {
            pick = std::ranges::find(candidates, BingoSquareType::EccentricPassenger, &BingoSquare::type);
        }
        if (pick == candidates.end()) pick = candidates.begin() + random_.Range(0, int(candidates.size()));
        targets.push_back({pick->type, pick->name, false});
        // Removing the pick keeps a square from being chosen twice for one wave.
        candidates.erase(pick);
    }
    return targets;
}

// Marked squares are included, unlike in GetBingoTargets.
std::vector<std::string> BingoWaveService::GetAllBingoItemsId(bool isMultiplayer) {
    const auto bingo = ActiveCard(isMultiplayer);
    std::vector<std::string> names;
    for (const auto& square : bingo ? bingo->squares : std::vector<BingoSquare>()) {
        if (square.type == BingoSquareType::PassengerItem) names.push_back(square.name);
    }
    return names;
}

}  // namespace velmora::round
