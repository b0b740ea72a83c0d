/*
 * Sorts what the stamp touches by layer and reports it to the presenter, which may answer with a
 * call to mark the passport or the passenger. Either mark ends in the same thump. Apart from that,
 * a held stamp that meets a passport loses its solid colliders until it is clear of it or let go.
 */
#include "items/stamps/stamp_view.h"

#include "engine/interaction/hand.h"
#include "engine/physics/physics.h"
#include "foundation/layers.h"
#include "passengers/body/passenger_view.h"
#include "passengers/passport/passport_view.h"

namespace velmora::items {
namespace {

using foundation::LayerConstants;

constexpr auto OverlapCheckPeriod = 100ms;
constexpr auto ThumpLength = 500ms;

}  // namespace

void StampView::StampPassport(passengers::PassportView& passport, bool approved) {
    passport.Stamp(approved, GetObject().Position());
    Thump();
}

void StampView::StampPassenger(passengers::PassengerStampAreaView& passenger, bool approved) {
    const Ref mark = (approved ? passengerApprovedDecal : passengerRejectedDecal).Instantiate(GetObject());
    // As a child of the passenger's area the mark moves along with it.
    mark->SetParent(passenger.GetObject());
    // The object under the mark is pooled, but its stamp area lasts for one passenger only.
    passenger.OnEnded([mark] {
        if (mark) mark->Destroy();
    });
    Thump();
}

void StampView::Start() {
    presenter_.emplace(*this, stampType);
    // Letting go makes the stamp solid at once, even over the passport.
    grabInteractable->OnSelectExited().Subscribe(*this, [this] { SetSolid(true); });
    Contacts::Of(*this).triggerEntered.Subscribe(*this,
                                                 [this](const Contact& contact) { Touch(contact.OtherObject()); });
}

void StampView::Touch(const Object& touched) {
    if (touched.Layer() == LayerConstants::Passenger) {
        if (const auto area = touched.GetInParents<passengers::PassengerStampAreaView>()) onPassenger_.OnNext(area);
    } else if (touched.Layer() == LayerConstants::Passport) {
        if (const auto area = touched.GetInParents<passengers::StampAreaView>()) onPassport_.OnNext(area->passportView);
        // This doesn't depend on the verdict: a held stamp passes through even when the presenter
        // ignores the touch.
        if (grabInteractable->IsSelected()) PassThroughPassport();
    }
}

// Or a held stamp would shove the passport off the desk.
void StampView::PassThroughPassport() {
    // This also ends an earlier check, so a second touch doesn't leave two running.
    SetSolid(false);
    // The stamp turns solid at the first check that finds no passport, so up to about 100 ms after
    // leaving it. SetSolid then ends this interval from within.
    rx::Interval(OverlapCheckPeriod).Subscribe(passingThrough_, [this] {
        if (Physics::Overlap(singleColliderRef->WorldVolume(), MaskOf(LayerConstants::Passport)).empty())
            SetSolid(true);
    });
}

void StampView::SetSolid(bool isSolid) {
    passingThrough_.Clear();
    for (const auto& collider : stampColliders) collider->SetEnabled(isSolid);
}

void StampView::Thump() {
    // A stamp can also touch something while nobody holds it, and then there is no hand to shake.
    if (const auto hand = grabInteractable->Holder()) hand->Vibrate(1, ThumpLength);
    stampAudioResource->Reproduce();
    stampExtraAudioResource->Reproduce();
    onStamp_.OnNext();
}

}  // namespace velmora::items
