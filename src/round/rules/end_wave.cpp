/*
 * Settles a finished wave in one pass and turns points into coins. The clock and the wave are read
 * once, the end condition is judged and recorded, then progression, the run's score and the coins
 * follow, and one event reports them together. The wave's points must be in the run's score before
 * the closing high score check, which compares the whole run. Coins come from this wave's points
 * alone.
 */
#include "round/rules/end_wave.h"

#include <cmath>

#include "app_services/api/analytics.h"
#include "app_services/api/event_names.h"
#include "app_services/api/feature_toggles.h"
#include "app_services/api/remote_config.h"
#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "round/api/progression.h"
#include "round/rules/earned_coins.h"
#include "round/rules/game_rules_constants.h"
#include "round/rules/game_rules_provider.h"
#include "round/scoring/scoring_service.h"
#include "waves/api/waves_provider.h"

namespace velmora::round {
namespace {

using namespace app_services;
using namespace waves;

// The order of the checks decides. Expired time outranks even a correct result, except in a
// BaseMechanicsFTUE wave, which is judged by its result alone. An approved criminal outranks a
// rejected passenger, so a wave with both ends in DefeatByCriminalApproved.
WaveEndCondition Judge(const WaveData& wave, WaveTimeLeft clock, const WaveResult& result) {
    if (clock.TimeExpired() && !wave.IsType(WaveType::BaseMechanicsFTUE)) return WaveEndCondition::TimeUp;
    if (result.IsWaveCorrect()) return WaveEndCondition::Victory;
    return result.HasCriminalsApproved() ? WaveEndCondition::DefeatByCriminalApproved
                                         : WaveEndCondition::DefeatByPassengerRejected;
}

}  // namespace

Observable<Unit> EndWaveAction::Execute() const {
    const auto record = WavesProvider::WaveScoreRepository();
    const auto scoring = ScoringProvider::GetScoringService();
    const auto clock = WavesProvider::WaveTimeLeft().Value();
    const auto wave = WavesProvider::GetWaveService()->GetCurrentWave();

    record->SetTimeRemaining(clock.GetTimeLeft());
    const auto result = record->GetWaveResult();
    const auto condition = Judge(wave, clock, result);
    record->SetEndCondition(condition);
    // Progression hears only whether criminals were kept out, not the end condition: a wave that
    // ends in TimeUp with no criminal approved still passes true.
    WavesProgressionProvider::ProcessProgressionFinishRound()->Execute(!result.HasCriminalsApproved());

    const int score = result.GetPoints().waveScore;
    scoring->AddScore(score);
    const int coins = GameRulesProvider::WaveCurrencyRewardService()->GiveCurrencyReward(score);

    TagEvent(EventCategories::Gameplay, "end_round",
             {{"round_session_number", wave.waveNumber},
              {"final_score", score},
              {"correct_decisions", result.totalCriminalsRejected + result.totalNotCriminalsApproved},
              {"wrong_decisions", result.totalCriminalsApproved},
              {"time_left", clock.GetTimeWithFormat()},
              {"round_result", text::ToLower(EnumName(condition))},
              {"wave_type", EnumName(wave.waveType)},
              {"game_mode", WavesProvider::GameModeTrackingProperty()->GetTrackingProperty()},
              {"coins_earned", coins}});

    // The sending is deferred, so nothing is posted until the returned stream is subscribed to.
    return scoring->IsCurrentScoreNewHighScore() ? SendScoreToRanking() : rx::Return();
}

int WaveCurrencyRewardService::GiveCurrencyReward(int score) const {
    // With the feature off, neither the purse nor the coin event is reached, and end_round reports
    // 0 coins.
    if (!IsFeatureEnabled(FeatureTogglesIds::IsSoftCurrencyEnabled)) return 0;

    const float ratio =
        RemoteConfigProvider::GetRemoteConfigService()->GetFloatConfig(RemoteConfigIds::ScoreToCoinRatioId);
    // At a ratio of 0.5, 25 points make 12.5 and earn 12, while 27 points make 13.5 and earn 14.
    const int earned = int(std::lrint(ratio * float(score)));  // Halves go to the even neighbour.
    return GrantEarnedCoins(earned, GameRulesConstants::WaveResultSource, "wave");
}

}  // namespace velmora::round
