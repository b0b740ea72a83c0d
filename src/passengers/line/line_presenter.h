#pragma once

#include "engine/reactive/task.h"
#include "waves/api/wave_data.h"

namespace velmora::passengers {

class IPassengersLineView {
public:
    virtual ~IPassengersLineView() = default;

    /// Emits once the passenger is in the line, and completes without a value when he is turned away.
    virtual Observable<Unit> SpawnPassengerWith(waves::PassengerPtr passenger) = 0;
    /// Everybody walks to the spot that is now his.
    virtual void UpdatePassengersSpots() = 0;
    virtual void EvaluatePassenger(bool accepted) = 0;
    /// Sends the one at the front to detention.
    virtual void EvaluateTerrorist() = 0;
    /// Lets the one at the front walk out by himself, and emits when the gap at the back is filled.
    virtual Observable<Unit> RemoveFirstPassenger() = 0;
    virtual void ClearPassengers() = 0;
};

/// Takes each wave through the line: one passenger after another is called to the desk, judged and seen off, and the
/// wave ends when nobody is left.
class PassengersLinePresenter {
public:
    /// The bomb tutorial begins with a speech.
    static constexpr auto SentrovaFTUESpawnDelayTime = 17s;

    explicit PassengersLinePresenter(IPassengersLineView& view);

private:
    void OnSpawnNewWave(const waves::WaveData& wave);
    void EndWave();
    Task<> SpawnPassengers(waves::WaveData wave);
    void AssignNextPassenger();

    void OnBombExploded();
    void ArrestTerrorist();
    void WaitForLeave(bool isAccepted);
    Task<> SeeOff(bool isAccepted);

    IPassengersLineView& view_;
    bool isSpawning_ = false;
    /// Nobody could be called to the desk, so the next to arrive is.
    bool isDeskWaiting_ = false;

    CompositeDisposable lifetime_;
    CompositeDisposable wave_;
    CompositeDisposable leaveWait_;
};

}  // namespace velmora::passengers
