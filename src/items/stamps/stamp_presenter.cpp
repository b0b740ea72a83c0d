/*
 * Allows one verdict for each arrival at the inspection. Arriving subscribes to the view's
 * touches, and the first one that counts drops those subscriptions, executes the verdict and has
 * the view make the mark. A stamp event drops them as well.
 */
#include "items/stamps/stamp_presenter.h"

#include "passengers/api/passenger_events.h"

namespace velmora::items {

using namespace passengers;

StampPresenter::StampPresenter(IStampView& view, StampType stampType) : view_(view), stampType_(stampType) {
    PassengerProvider::OnPassengerReachInspectionEvent().Subscribe(lifetime_, [this] { Arm(); });
    StampEventsProvider::OnStampEvent().Subscribe(lifetime_, [this] { armed_.Clear(); });

    const auto isOurs = [stampType](const auto& event) { return event.stampType == stampType; };
    // Disabling filters touches but doesn't disarm, so a stamp enabled again can still judge the
    // same passenger.
    StampEventsProvider::OnDisableStamp().Where(isOurs).Subscribe(lifetime_, [this] { collisionEnabled_ = false; });
    StampEventsProvider::OnEnableStamp().Where(isOurs).Subscribe(lifetime_, [this] { collisionEnabled_ = true; });
}

void StampPresenter::Arm() {
    // A second arrival without a verdict in between would otherwise leave two subscriptions, and
    // one touch would count twice.
    armed_.Clear();
    const auto isEnabled = [this] { return collisionEnabled_; };
    view_.OnCollideWithPassport().Where(isEnabled).Subscribe(armed_, [this](const Ref<PassportView>& passport) {
        // The argument is evaluated first, so the verdict is given before the mark is made.
        view_.StampPassport(*passport, GiveVerdict(IStamp::Passport));
    });
    view_.OnCollideWithPassenger().Where(isEnabled).Subscribe(armed_, [this](const Ref<PassengerStampAreaView>& area) {
        view_.StampPassenger(*area, GiveVerdict(IStamp::Passenger));
    });
}

bool StampPresenter::GiveVerdict(std::string_view surface) {
    armed_.Clear();
    const bool approved = stampType_ == StampType::Approve;
    PassportProvider::Stamp()->Execute(approved, surface);
    return approved;
}

}  // namespace velmora::items
