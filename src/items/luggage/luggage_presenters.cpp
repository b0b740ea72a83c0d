/*
 * Turns passenger and wave events into calls on the luggage views. An arrival with luggage clears
 * the table and spawns a suitcase, the scan button sends it out of the scanner, and a finished
 * evaluation or wave dismisses it. The subscriptions end with the owner that is passed in.
 */
#include "items/luggage/luggage_presenters.h"

#include "app_services/api/analytics.h"
#include "items/api/luggage.h"
#include "passengers/api/line.h"
#include "passengers/api/passenger_events.h"
#include "waves/api/waves_provider.h"

namespace velmora::items {
namespace {

Observable<waves::PassengerPtr> ArrivalsWithLuggage() {
    return passengers::PassengerProvider::OnPassengerReachInspectionEvent()
        .Select([](const passengers::OnPassengerReachInspectionEvent& event) { return event.generatedPassenger; })
        .Where([](const waves::PassengerPtr& passenger) { return passenger->hasLuggage; });
}

}  // namespace

void LuggageScannerPresenter::With(Owner& owner, ILuggageScannerView& view) {
    // Both events may come for one suitcase, or come when there is none. The view ignores a
    // missing suitcase, and the suitcase ignores a second dismissal.
    rx::AnyOf(passengers::PassengersLineEventsProvider::OnFinishPassengerEvaluationEvent(),
              waves::WavesProvider::OnFinishWaveEvent())
        .Subscribe(owner, [&view] { view.FinishLastLuggageRevision(); });
    ArrivalsWithLuggage().Subscribe(
        owner, [&view](const waves::PassengerPtr& passenger) { view.SpawnLuggageFor(*passenger); });
}

// The passenger is read during this call and not captured, so it need not outlive it.
void LuggagePresenter::With(Owner& owner, ILuggageView& view, const waves::PassengerData& passenger) {
    view.OnLuggageOpen().Subscribe(owner, [&view] {
        OpenLuggage::Execute();
        view.Open();
    });
    view.SpawnLuggageItemsWith(passenger.luggageItems);
    // The button is listened to from the moment the suitcase reaches the scanner, and Take(1)
    // keeps further presses from starting the ride out again.
    view.OnReachScanner()
        .SelectMany([] { return LuggageInspectionProvider::OnPressLuggageScanButtonEvent().Take(1); })
        .Subscribe(owner, [&view] { view.TranslateOutsideScan(); });
}

void OpenLuggage::Execute() {
    const auto passenger = passengers::PassengersLineProvider::PassengerBeingInspectedRepository()->Get();
    // The event goes out even when nobody is being inspected; the analytics below need a
    // passenger.
    LuggageInspectionEventsProvider::OnLuggageOpenedEvent().OnNext();
    if (!passenger) return;
    app_services::TagEvent(app_services::EventCategories::Gameplay, "open_luggage",
                           {{"has_illegal_luggage", passenger->hasIllegalLuggage},
                            {"has_bomb", passenger->HasItemCategory(PassengerItemCategory::Bomb)}});
}

void LuggageReservedSpacePresenter::With(Owner& owner, ILuggageReservedSpaceView& view) {
    ArrivalsWithLuggage().Subscribe(owner, [&view] { view.RespawnItems(); });
}

}  // namespace velmora::items
