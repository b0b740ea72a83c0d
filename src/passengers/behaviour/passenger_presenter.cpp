/*
 * Connects one passenger's body with his state machine and with the events of the wave and the
 * bingo card. Init equips him and starts the machine; after that OnUpdateSpotTo feeds it positions
 * and ReceiveEvaluation turns the officer's verdict into a state. The machine is given position_,
 * so setting that property is what makes him walk. OnDestroy ends the machine and then the
 * presenter's own subscriptions.
 */
#include "passengers/behaviour/passenger_presenter.h"

#include "passengers/api/passenger_events.h"
#include "passengers/behaviour/reaction_states.h"
#include "passengers/behaviour/verdict_states.h"
#include "waves/api/waves_provider.h"

namespace velmora::passengers {
namespace {

using waves::WavesProvider;

bool HasBombInLuggage(const waves::PassengerData& passenger) {
    const auto isBomb = [](const items::ItemPtr& item) {
        return item && item->HasCategory(items::PassengerItemCategory::Bomb);
    };
    return std::ranges::any_of(passenger.luggageItems, [&](const items::LuggageItem& packed) {
        // A bomb hidden inside another item counts as well, but the search goes just one level
        // deep.
        return isBomb(packed.itemData) || isBomb(packed.itemData->GetHiddenItem());
    });
}

}  // namespace

void PassengerPresenter::Init() {
    const waves::PassengerData& passenger = *view_.PassengerData();
    const bool isFtue = WavesProvider::GetWaveService()->GetCurrentWave().IsType(waves::WaveType::BaseMechanicsFTUE);
    view_.SpawnItemsAtRandomSpots(passenger.wearItems, isFtue);
    view_.SpawnWearableItems(passenger.wearableItems);
    stateMachine_.Init(view_, position_);

    WavesProvider::WaveTimeLeft()
        .Changes()
        .First([](const waves::WaveTimeLeft& time) { return time.LessThanAMinute(); })
        .Subscribe(subscriptions_, [this] { view_.SetExpression(expressions::Swear); });
    view_.OnItemBeingScanned().Subscribe(subscriptions_, [this] { view_.SetExpression(expressions::Surprise); });
    PassengerProvider::BingoMarkedEvent().Subscribe(subscriptions_, [this](const round::BingoMarkedEvent& mark) {
        // Stays set once it has been marked; a later event for another target does not take it
        // back.
        if (IsTarget(mark.bingoTarget)) bingoMarked_ = true;
    });
}

void PassengerPresenter::OnDestroy() {
    stateMachine_.OnDestroy();
    subscriptions_.Dispose();
}

void PassengerPresenter::OnUpdateSpotTo(PassengerPosition position) {
    const bool isAtDesk = position.spot == PassengerPosition::InspectionSpot;
    view_.SetPassengerItemsScanAreaEnabledAs(isAtDesk);
    view_.SetCollidersEnabledAs(isAtDesk);
    // Set last, because the change can start a walk at once. Scan area and colliders thus follow
    // the spot he is assigned, not his arrival there.
    position_.Set(std::move(position));
}

// The first matching rule wins: a knocked-down passenger is judged when he wakes up, an accepted
// one goes to the plane, and a denied bomb carrier shows his bomb. Next come the stubborn, and the
// rest go to detention. A stubborn passenger with a bomb in his luggage therefore goes quietly,
// unless stubbornness is being forced.
void PassengerPresenter::ReceiveEvaluation(bool accepted) {
    const waves::PassengerData& passenger = *view_.PassengerData();
    if (stateMachine_.IsInState<PassengerTaserState>()) {
        // The taser state has subscribed before, so by then he is out of it.
        view_.OnPassengerWakeUp().Take(1).Subscribe(subscriptions_, [this, accepted] { ReceiveEvaluation(accepted); });
    } else if (accepted) {
        stateMachine_.SetState<PassengerLeaveToPlaneState>();
    } else if (passenger.IsCarryItemABomb()) {
        stateMachine_.SetState(PassengerStateMachine::KeyOf("PassengerCarryBombState"));
    } else if ((passenger.isStubborn && !HasBombInLuggage(passenger)) ||
               PassengerProvider::ShouldForceStubborn()->Execute()) {
        // Lowered also when he was stubborn by himself. An accepted passenger or a bomb carrier
        // never gets here, so the flag then waits for a later one.
        PassengerProvider::ConsumeForceStubborn()->Execute();
        stateMachine_.SetState<PassengerStubbornState>();
    } else {
        LeaveToDetentionRoom();
    }
}

void PassengerPresenter::LeaveToDetentionRoom() { stateMachine_.SetState<PassengerLeaveToDetentionState>(); }

bool PassengerPresenter::IsTarget(const round::BingoTarget& target) const {
    const waves::PassengerData& passenger = *view_.PassengerData();
    if (target.type == round::BingoSquareType::EccentricPassenger) {
        return passenger.IsEccentric() && passenger.eccentricId == target.name;
    }
    // For an item square two things must hold: he was given a bingo item, and he wears one with
    // the target's name.
    return passenger.hasBingoItem &&
           std::ranges::count(passenger.wearItems, target.name, &items::PassengerItemData::GetItemName) > 0;
}

}  // namespace velmora::passengers
