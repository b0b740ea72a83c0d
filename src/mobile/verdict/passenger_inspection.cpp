#include "mobile/verdict/passenger_inspection.h"

#include "passengers/api/passenger_events.h"
#include "waves/api/waves_provider.h"

namespace velmora::mobile {

using passengers::StampEventsProvider;
using passengers::StampType;

void PassengerInspection::OnCreated() {
    passengers::PassengerProvider::OnPassengerReachInspectionEvent().Subscribe(*this, [this] { isArmed_.Set(true); });
    rx::AnyOf(StampEventsProvider::OnStampEvent(), waves::WavesProvider::OnFinishWaveEvent()).Subscribe(*this, [this] {
        isArmed_.Set(false);
    });
    Bind(*acceptButton, StampType::Approve);
    Bind(*rejectButton, StampType::Deny);
}

// The stamp use case gives a verdict to whoever is at the desk, as often as it is asked: unarmed, a second tap would
// judge the passenger twice, and a tap would overrule the round where it has switched a stamp off.
void PassengerInspection::Bind(ui::Button& button, StampType type) {
    const auto isOurs = [type](const auto& event) { return event.stampType == type; };
    const auto isSwitchedOn =
        StampEventsProvider::OnEnableStamp()
            .Where(isOurs)
            .Select([] { return true; })
            .Merge(StampEventsProvider::OnDisableStamp().Where(isOurs).Select([] { return false; }))
            .StartWith(true);
    rx::CombineLatest(isArmed_, isSwitchedOn).Subscribe(button, [&button](const std::pair<bool, bool>& state) {
        button.interactable = state.first && state.second;
    });
    button.OnClick().Subscribe(*this, [type] {
        passengers::PassportProvider::Stamp()->Execute(type == StampType::Approve ? Approved : Rejected,
                                                       passengers::IStamp::MobileUI);
    });
}

}  // namespace velmora::mobile
