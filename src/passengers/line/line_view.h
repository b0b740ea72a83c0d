#pragma once

#include <deque>

#include "engine/assets/assets.h"
#include "multiplayer/api/execute_on_multiplayer.h"
#include "passengers/body/passenger_view.h"
#include "passengers/line/line_presenter.h"

namespace velmora::passengers {

/// The queue of one booth. It puts a body on each spot, and keeps those who find no spot as data until one is free.
/// In a match only the line of the local player's seat stays.
class PassengersLineView : public Component, public IPassengersLineView, public multiplayer::ISlottedMultiplayerView {
public:
    Ref<Object> lineContainer;
    PassengerRoutes routes;
    /// Makes a PassengerView, whenever the pool has none free.
    ObjectTemplate passengerTemplate;
    int slot = 0;

    /// The one at the front; empty with nobody there.
    Ref<PassengerView> GetPassengerBeingInspected() const;
    /// The whole pool.
    const std::vector<Ref<PassengerView>>& GetPassengers() const { return passengers_; }

    Observable<Unit> SpawnPassengerWith(waves::PassengerPtr passenger) override;
    void UpdatePassengersSpots() override;
    void EvaluatePassenger(bool accepted) override;
    void EvaluateTerrorist() override;
    Observable<Unit> RemoveFirstPassenger() override;
    void ClearPassengers() override;

private:
    void OnCreated() override;
    void OnDestroyed() override { presenter_.reset(); }
    int GetSlot() const override { return slot; }
    void Replicate() override { Open(); }
    void Disappear() override { GetObject().Destroy(); }

    void Open() { presenter_.emplace(*this); }
    virtual std::size_t Capacity() const { return routes.walkSpots.size(); }
    /// One whose body cannot be put together leaves the line, and `instead` goes on.
    Observable<Unit> Place(waves::PassengerPtr passenger, std::function<Observable<Unit>()> instead);
    /// The oldest parked passenger, or the next if his body cannot be put together.
    Observable<Unit> PlaceNextParked();
    PassengerView& TakeFromPool();

    std::vector<Ref<PassengerView>> passengers_;
    /// In wave order, those still being assembled included.
    std::deque<Ref<PassengerView>> placed_;
    std::deque<waves::PassengerPtr> parked_;
    /// The next body is still being put together, so nobody may step up to the desk.
    bool isRefilling_ = false;
    std::optional<PassengersLinePresenter> presenter_;
};

/// The shorter line of a match, which takes passengers only while a round is on.
class MultiplayerPassengersLineView final : public PassengersLineView {
public:
    static constexpr std::size_t PassengersCountPerPlayer = 2;

    Observable<Unit> SpawnPassengerWith(waves::PassengerPtr passenger) override;

private:
    std::size_t Capacity() const override { return PassengersCountPerPlayer; }
};

}  // namespace velmora::passengers
