/*
 * Settles the local player's match and reports phase changes to analytics, both from the shared
 * snapshot. SettleLocalSeat takes the tally of the local seat, reports the round to progression,
 * and hands the tally to GiveMultiplayerRewards, which turns it into one score used for both
 * leaderboard and currency.
 */
#include "multiplayer/match/match_rewards.h"

#include "app_services/api/analytics.h"
#include "commerce/api/leaderboards.h"
#include "engine/core/enum_names.h"
#include "multiplayer/match/match_snapshot.h"
#include "round/api/progression.h"
#include "round/rules/game_rules_provider.h"

namespace velmora::multiplayer {

void GiveMultiplayerRewards::Execute(const PassengersTypeProcessed& tally) {
    const int score = tally.CalculateTotalPoints();
    // Zero covers both a voided and a floored total; neither is submitted or paid.
    if (score == 0) return;
    // The submission is kept in submissions_, and the currency below does not wait for its result.
    commerce::LeaderboardProvider::AddMultiplayerExpiringScoresAction()->Execute(score).Subscribe(submissions_);
    round::GameRulesProvider::WaveCurrencyRewardService()->GiveCurrencyReward(score);
}

void SettleLocalSeat(const MatchStateInformation& match) {
    // A seat that has lost its player has nobody left to pay.
    if (!IsSeat(match.localPlayerSlot) || match.players[match.localPlayerSlot].empty()) return;
    const auto tally = match.passengersTypeProcessed[match.localPlayerSlot];
    // Progression hears of the round even when the score is zero. Success here means that no
    // criminal was approved, not that points were earned.
    round::WavesProgressionProvider::ProcessProgressionFinishRound()->Execute(tally.approvedCriminals == 0);
    Provider::Service<GiveMultiplayerRewards>()->Execute(tally);
}

void SendNewStateEvent(MultiplayerMatchState stateName, bool hasStateAuthority) {
    // One copy serves the whole event, so names and scores belong to the same moment.
    const auto match = Snapshot().Value();
    app_services::Properties properties{{"state", EnumName(stateName)},
                                        {"has_state_authority", hasStateAuthority ? "True" : "False"},
                                        {"local_player_slot", std::to_string(match.localPlayerSlot)}};
    for (int seat = 0; seat < SeatCount; ++seat)
        properties.Add(fmt::format("player_slot_{}", seat), match.players[seat]);

    // Scores are added only in the two result phases; in the others the event carries just the
    // names, with keys counted from player_slot_0.
    if (stateName == MultiplayerMatchState::Results || stateName == MultiplayerMatchState::FlightResults) {
        for (int seat = 0; seat < SeatCount; ++seat) {
            properties.Add(fmt::format("player_slot_{}_score", seat),
                           match.passengersTypeProcessed[seat].CalculateTotalPoints());
        }
    }
    app_services::TagEvent(app_services::EventCategories::Gameplay, "multiplayer_new_state", properties);
}

}  // namespace velmora::multiplayer
