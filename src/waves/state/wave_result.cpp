/*
 * Turns the tally of a wave into points, one amount per kind of merit, and adds them up as the
 * wave's score.
 */
#include "waves/api/wave_result.h"

namespace velmora::waves {
namespace {

using namespace ScoringConstants;

int AccuracyBonus(int correctVerdicts, int passengers) {
    // A wave without passengers earns no bonus, and the division below is never by zero.
    if (passengers == 0) return 0;
    // Nine of ten reaches the threshold only when both sides are rounded to single precision.
    const float accuracy = static_cast<float>(correctVerdicts) / static_cast<float>(passengers);
    // Equal counts divide to exactly 1, so the comparison is exact. The steps do not add up: 17 of
    // 20 is 0.85 and earns the 80 percent bonus alone.
    if (accuracy == 1) return PerfectAccuracyPoints;
    if (accuracy >= 0.9f) return Accuracy90PercentagePoints;
    return accuracy >= 0.8f ? Accuracy80PercentagePoints : 0;
}

}  // namespace

WavePoints WaveResult::GetPoints() const {
    // Time counts only for a correct wave and in whole seconds: 12.7 left count as 12. The
    // accuracy bonus rests on both kinds of correct verdict.
    WavePoints points{
        .criminalsRejectedPoints = CriminalRejectedPoints * totalCriminalsRejected,
        .passengersApprovedPoints = PassengerApprovedPoints * totalNotCriminalsApproved,
        .timePoints = IsWaveCorrect() ? TimeLeftPoints * static_cast<int>(secondsReminding.count()) : 0,
        .bonusPoints = AccuracyBonus(totalCriminalsRejected + totalNotCriminalsApproved, totalPassengers),
        .bombsFoundPoints = FindBomb * totalBombsFound,
        .bombsDefusedPoints = DefuseBomb * totalBombsDefused,
    };
    // The sum needs the finished fields, so it follows the initialiser.
    points.waveScore = points.criminalsRejectedPoints + points.passengersApprovedPoints + points.timePoints +
                       points.bonusPoints + points.bombsFoundPoints + points.bombsDefusedPoints;
    return points;
}

}  // namespace velmora::waves
