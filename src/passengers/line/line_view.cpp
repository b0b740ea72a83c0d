/*
 * Keeps the bodies of one booth's line in order: an arrival gets a pooled body while there is
 * room, and is otherwise parked as data. When the front one leaves, the oldest parked passenger
 * joins at the back. The order lives in placed_, whose front receives the verdicts. The presenter
 * that drives all this is opened only once the VR runtime is ready.
 */
#include "passengers/line/line_view.h"

#include "foundation/runtime/runtime.h"
#include "multiplayer/api/match_provider.h"
#include "passengers/api/line.h"
#include "waves/api/waves_provider.h"

namespace velmora::passengers {

void PassengersLineView::OnCreated() {
    foundation::VRRuntimeProvider::WhenReady().Subscribe(*this, [this] {
        // The first callback is for a match, where the slotted presenter chooses between Replicate
        // and Disappear; the second opens the line directly.
        multiplayer::MultiplayerMatchProvider::GetExecuteOnMultiplayer()->Execute(
            *this, [this] { multiplayer::SlottedMultiplayerPresenter::With(*this, *this); }, [this] { Open(); });
    });
}

Ref<PassengerView> PassengersLineView::GetPassengerBeingInspected() const {
    // A front body that is still being assembled counts as nobody, so a verdict given meanwhile is
    // dropped.
    return !placed_.empty() && placed_.front()->IsReady() ? placed_.front() : nullptr;
}

Observable<Unit> PassengersLineView::SpawnPassengerWith(waves::PassengerPtr passenger) {
    // If the arrival's body fails, Empty completes without a value; a parked passenger, by
    // contrast, emits at once.
    if (placed_.size() < Capacity()) return Place(std::move(passenger), [] { return rx::Empty(); });
    parked_.push_back(std::move(passenger));
    return rx::Return();
}

Observable<Unit> PassengersLineView::Place(waves::PassengerPtr passenger, std::function<Observable<Unit>()> instead) {
    const Ref<PassengerView> body = TakeFromPool();
    // Entered before Init has finished, so that the body counts against Capacity and keeps its
    // wave order even if a later one is ready sooner.
    placed_.push_back(body);
    return body->Init(passenger, routes).Catch([this, body, passenger, instead](const Error& error) {
        // He is passed over, so that the line goes on without him.
        Log::Error("A passenger whose body could not be put together is passed over: {}", error.Message());
        // Sought by body and not by position, because the front may have left while this one was
        // being assembled.
        std::erase(placed_, body);
        if (body) body->DisposePassenger();
        PassengersLineProvider::PassengersInLineRepository()->Remove(passenger);
        return instead();
    });
}

PassengerView& PassengersLineView::TakeFromPool() {
    for (const auto& passenger : passengers_) {
        if (!passenger->IsInUse()) return *passenger;
    }
    Object& added = passengerTemplate.Instantiate(lineContainer);
    // Numbered by the pool's size after the addition: with three bodies there, the new name ends
    // in 4.
    added.SetName(fmt::format("{} {}", added.Name(), passengers_.size() + 1));
    return *passengers_.emplace_back(added.Get<PassengerView>());
}

void PassengersLineView::UpdatePassengersSpots() {
    if (isRefilling_) return;
    for (int spot = 0; const auto& passenger : placed_) {
        // A body that is not ready gets no spot but still uses up its number: if the second of
        // three is unfinished, the others go to 0 and 2.
        if (passenger->IsReady()) passenger->UpdateSpotTo(spot);
        ++spot;
    }
}

void PassengersLineView::EvaluatePassenger(bool accepted) {
    if (const auto passenger = GetPassengerBeingInspected()) passenger->ReceiveEvaluation(accepted);
}

void PassengersLineView::EvaluateTerrorist() {
    if (const auto passenger = GetPassengerBeingInspected()) passenger->LeaveToDetentionRoom();
}

Observable<Unit> PassengersLineView::RemoveFirstPassenger() {
    if (!placed_.empty()) placed_.pop_front();
    return PlaceNextParked();
}

Observable<Unit> PassengersLineView::PlaceNextParked() {
    if (parked_.empty()) return rx::Return();
    const auto next = parked_.front();
    parked_.pop_front();
    isRefilling_ = true;
    // An empty parking queue emits too, so the flag is lowered even when the last parked passenger
    // fails.
    return Place(next, [this] { return PlaceNextParked(); }).Do([this] { isRefilling_ = false; });
}

void PassengersLineView::ClearPassengers() {
    // The line is emptied before the bodies are disposed of, so whatever the disposal sets off
    // finds nobody placed.
    for (const auto& passenger : std::exchange(placed_, {})) passenger->DisposePassenger();
    parked_.clear();
    isRefilling_ = false;
}

Observable<Unit> MultiplayerPassengersLineView::SpawnPassengerWith(waves::PassengerPtr passenger) {
    if (!waves::WavesProvider::MultiplayerGameState().Value().deployWave) return rx::Empty();
    return PassengersLineView::SpawnPassengerWith(std::move(passenger));
}

}  // namespace velmora::passengers
