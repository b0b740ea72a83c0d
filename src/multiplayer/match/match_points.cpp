/*
 * Turns the counts of a tally into points, one category per getter, by multiplying each count by
 * its constant. CalculateTotalPoints combines the categories and applies the two rules that can
 * bring a result to zero. Nothing is stored, so the getters can be called in any order.
 */
#include <algorithm>

#include "multiplayer/api/match.h"

namespace velmora::multiplayer {

using Tally = PassengersTypeProcessed;

int Tally::GetSafePassengerScore() const {
    return PointsCorrectNotCriminalForMultiplayer * safePassengers + GetRejectedSafePassengerScore();
}
int Tally::GetWantedCriminalScore() const { return PointsDenyingOneFactorCriminalForMultiplayer * wantedCriminals; }
int Tally::GetIllegalItemScore() const { return PointsDenyingOneFactorCriminalForMultiplayer * illegalItems; }
int Tally::GetWantedWithItemScore() const {
    return PointsDenyingTwoFactorsCriminalForMultiplayer * wantedCriminalsWithIllegalItems;
}
int Tally::GetRejectedSafePassengerScore() const {
    return PointsDenyingNotCriminalForMultiplayer * rejectedSafePassengers;
}
int Tally::GetBombPoints() const { return GetBonusPoints() + PointsForBombFail * bombFail; }
int Tally::GetBonusPoints() const { return PointsForBombSuccess * bombSuccess; }
int Tally::GetPenaltyPoints() const { return PointsForBombFail * bombFail + GetRejectedSafePassengerScore(); }

// Approved criminals count as processed although they void the points: five safe passengers and
// one approved criminal make 6 here and a total of 0.
int Tally::TotalPassengersProcessed() const {
    return safePassengers + wantedCriminals + wantedCriminalsWithIllegalItems + illegalItems + rejectedSafePassengers +
           approvedCriminals;
}

int Tally::CalculateTotalPoints() const {
    // A single approved criminal voids the whole score, whatever else was earned.
    if (approvedCriminals > 0) return 0;
    // Penalties cannot push the total below zero: a sum of -40 gives 0.
    return std::max(0, GetSafePassengerScore() + GetWantedCriminalScore() + GetIllegalItemScore() +
                           GetWantedWithItemScore() + GetRejectedSafePassengerScore() + GetBombPoints());
}

}  // namespace velmora::multiplayer
