#pragma once

#include <memory>
#include <vector>

#include "engine/core/time.h"
#include "waves/api/passenger_data.h"

namespace velmora {
class Texture;
}

namespace velmora::waves {

enum class WaveEndCondition {
    Victory,
    TimeUp,
    DefeatByCriminalApproved,
    DefeatByPassengerRejected,
    DefeatByBombExploded,
};

namespace ScoringConstants {
constexpr int CriminalRejectedPoints = 200;
constexpr int PassengerApprovedPoints = 100;
/// For each whole second.
constexpr int TimeLeftPoints = 1;
constexpr int PerfectAccuracyPoints = 500;
constexpr int Accuracy90PercentagePoints = 300;
constexpr int Accuracy80PercentagePoints = 100;
constexpr int DefuseBomb = 400;
constexpr int FindBomb = 150;
constexpr int BingoMark = 300;
constexpr int BingoCompleted = 10000;
}  // namespace ScoringConstants

struct WavePoints {
    int criminalsRejectedPoints = 0;
    int passengersApprovedPoints = 0;
    int timePoints = 0;
    int bonusPoints = 0;
    int bombsFoundPoints = 0;
    int bombsDefusedPoints = 0;
    /// The sum of the above.
    int waveScore = 0;
};

/// How the player did in a wave.
struct WaveResult {
    int totalCriminalsRejected = 0;
    int totalNotCriminalsApproved = 0;
    int totalCriminalsApproved = 0;
    int totalNotCriminalsRejected = 0;
    int totalPassengers = 0;
    int totalBombsFound = 0;
    int totalBombsDefused = 0;
    Seconds secondsReminding{};

    bool IsWaveCorrect() const { return totalCriminalsApproved == 0 && totalNotCriminalsRejected == 0; }
    bool HasCriminalsApproved() const { return totalCriminalsApproved > 0; }
    WavePoints GetPoints() const;
};

/// Counts the verdicts and bombs of the wave in play.
class IWaveScoreRepository {
public:
    virtual ~IWaveScoreRepository() = default;
    virtual void AddDecision(bool isCorrect, bool isCriminal) = 0;
    virtual void AddBombFound() = 0;
    virtual void AddBombDefused() = 0;
    virtual WaveResult GetWaveResult() const = 0;
    /// Leaves the end condition as it is.
    virtual void Reset() = 0;
    virtual void SetTimeRemaining(Seconds remainingTime) = 0;
    virtual void SetEndCondition(WaveEndCondition condition) = 0;
    virtual WaveEndCondition GetWaveEndCondition() const = 0;
};

struct PassengerFailedData {
    std::shared_ptr<Texture> picture;
    PassengerPtr passengerData;
};

/// Keeps the photo of everybody inspected, so that the defeat screens can show who was judged wrongly.
/// A passenger is known by his record itself, since ids repeat from wave to wave.
class ICriminalFailedRepository {
public:
    virtual ~ICriminalFailedRepository() = default;
    virtual void AddCriminal(std::shared_ptr<Texture> picture, PassengerPtr data) = 0;
    virtual void AddPassenger(std::shared_ptr<Texture> picture, PassengerPtr data) = 0;
    virtual void AddApprovedIllegalItem(items::ItemPtr illegalItem) = 0;
    virtual void SetAsFailed(PassengerPtr data) = 0;
    /// The criminals who were approved.
    virtual std::vector<PassengerFailedData> GetCriminalFailedOnes() const = 0;
    /// The innocents who were denied.
    virtual std::vector<PassengerFailedData> GetMissFlightFailedOnes() const = 0;
    virtual std::vector<items::ItemPtr> GetApprovedIllegalItems() const = 0;
    virtual void Clear() = 0;
};

}  // namespace velmora::waves
