/*
 * Keeps the state of the running game in memory: the current wave, the game mode, the score and
 * the passengers who were judged wrongly. The classes stand behind interfaces and hold plain
 * members, so nothing here outlives the objects. The score takes its passenger total from a
 * property handed in from outside, and the failure lists are narrowed only when they are read.
 */
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "commerce/api/skins.h"
#include "engine/reactive/subject.h"
#include "waves/api/game_mode.h"
#include "waves/api/wave_result.h"
#include "waves/api/wave_services.h"

namespace velmora::waves {

class WaveService final : public IWaveService {
public:
    void SetCurrentWave(WaveData wave) override { wave_ = std::move(wave); }
    WaveData GetCurrentWave() const override { return wave_; }

private:
    // Until the first SetCurrentWave, readers get a default wave.
    WaveData wave_;
};

class InMemoryGameModeRepository final : public IGameModeRepository {
public:
    GameMode GetCurrentGameMode() const override { return gameMode_; }
    void SetCurrentGameMode(GameMode gameMode) override { gameMode_ = gameMode; }

private:
    // Classic holds until a scene or a caller sets another mode.
    GameMode gameMode_ = GameMode::Classic;
};

// Holds the repositories rather than a finished name, so a change of mode or skin shows at the
// next call.
class GameModeTrackingProperty final : public IGameModeTrackingProperty {
public:
    GameModeTrackingProperty(std::shared_ptr<IGameModeRepository> gameModes,
                             std::shared_ptr<commerce::ISkinsRepository> skins)
        : gameModes_(std::move(gameModes)), skins_(std::move(skins)) {}

    std::string GetTrackingProperty() const override;

private:
    std::shared_ptr<IGameModeRepository> gameModes_;
    std::shared_ptr<commerce::ISkinsRepository> skins_;
};

// Counts verdicts and bombs as they happen and hands out the tally as a copy, so a result already
// taken does not change with later verdicts.
class WaveResultRepository final : public IWaveScoreRepository {
public:
    explicit WaveResultRepository(ReactiveProperty<int> totalPassengers)
        : totalPassengers_(std::move(totalPassengers)) {}

    void AddDecision(bool isCorrect, bool isCriminal) override;
    void AddBombFound() override { ++result_.totalBombsFound; }
    void AddBombDefused() override { ++result_.totalBombsDefused; }
    WaveResult GetWaveResult() const override;
    // Clears the counts and the remaining time. The end condition and the passenger total stay as
    // they are.
    void Reset() override { result_ = {}; }
    void SetTimeRemaining(Seconds remainingTime) override { result_.secondsReminding = remainingTime; }
    void SetEndCondition(WaveEndCondition condition) override { endCondition_ = condition; }
    WaveEndCondition GetWaveEndCondition() const override { return endCondition_; }

private:
    ReactiveProperty<int> totalPassengers_;
    WaveResult result_;
    WaveEndCondition endCondition_ = WaveEndCondition::Victory;
};

// Collects pictures of passengers in two lists and, separately, the passengers marked as failed.
// Being photographed is not enough: a picture is reported only if its passenger is also in the
// failed set, and the two calls may come in either order.
class CriminalFailedRepository final : public ICriminalFailedRepository {
public:
    void AddCriminal(std::shared_ptr<Texture> picture, PassengerPtr data) override {
        criminals_.push_back({std::move(picture), std::move(data)});
    }
    void AddPassenger(std::shared_ptr<Texture> picture, PassengerPtr data) override {
        innocents_.push_back({std::move(picture), std::move(data)});
    }
    void AddApprovedIllegalItem(items::ItemPtr illegalItem) override {
        approvedItems_.push_back(std::move(illegalItem));
    }
    void SetAsFailed(PassengerPtr data) override { failed_.insert(std::move(data)); }
    std::vector<PassengerFailedData> GetCriminalFailedOnes() const override { return FailedAmong(criminals_); }
    std::vector<PassengerFailedData> GetMissFlightFailedOnes() const override { return FailedAmong(innocents_); }
    std::vector<items::ItemPtr> GetApprovedIllegalItems() const override { return approvedItems_; }
    // Assigns a fresh object, which empties all the lists and the set together; a member added
    // later is reset as well.
    void Clear() override { *this = {}; }

private:
    std::vector<PassengerFailedData> FailedAmong(std::vector<PassengerFailedData> photos) const;

    std::vector<PassengerFailedData> criminals_;
    std::vector<PassengerFailedData> innocents_;
    // A set, so marking a passenger twice counts once. The order of the reports comes from the
    // photo lists, not from here.
    std::set<PassengerPtr> failed_;
    std::vector<items::ItemPtr> approvedItems_;
};

}  // namespace velmora::waves
