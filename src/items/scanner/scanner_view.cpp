/*
 * Passes the sensor's contacts to the presenter and carries out what it asks for: the alert, and
 * showing or hiding the wand. The activated state is set together with the alert's object and
 * sound. Showing and hiding both work on the same poofable, so each stops the other before it
 * starts.
 */
#include "items/scanner/scanner_view.h"

#include "engine/interaction/hand.h"

namespace velmora::items {
namespace {

constexpr auto AlertPulseLength = 500ms;

}  // namespace

void ScannerView::TurnOnAlert() {
    alert->SetActive(true);
    if (const auto hand = grabInteractable->Holder()) hand->Vibrate(1, AlertPulseLength);
    alertAudioResource->Reproduce();
    activated_.Set(true);
}

void ScannerView::TurnOffAlert() {
    alert->SetActive(false);
    alertAudioResource->Stop();
    activated_.Set(false);
}

void ScannerView::Toggle(bool isOn) {
    if (isOn) {
        Respawn();
        return;
    }
    // The wand leaves the hand and a running spawn is cancelled before the puff out, or the
    // spawn's puff in would run against it.
    dropable->Drop();
    respawnable->CancelRespawn();
    hiding_.Clear();
    if (GetObject().IsActiveSelf()) poofable->PoofOut().Subscribe(hiding_);
}

Observable<bool> ScannerView::OnGrabStateChanged() const {
    return grabInteractable->OnSelectEntered()
        .Select([] { return true; })
        .Merge(grabInteractable->OnSelectExited().Select([] { return false; }));
}

void ScannerView::Respawn() {
    hiding_.Clear();
    respawnable->Spawn();
}

void ScannerView::Start() {
    // Object, sound and activated state all start from off, before the presenter can switch them.
    TurnOffAlert();
    presenter_.emplace(*this);

    auto& contacts = Contacts::Of(*this);
    contacts.triggerEntered.Subscribe(*this, [this](const Contact& contact) {
        const auto area = SensedArea(contact);
        // Entering counts only in a hand, while the exit below counts in any case, so a wand let
        // go over a pocket can still forget it.
        if (area && grabInteractable->IsSelected()) presenter_->OnAreaEntered(*area);
    });
    contacts.triggerExited.Subscribe(*this, [this](const Contact& contact) {
        if (const auto area = SensedArea(contact)) presenter_->OnAreaExited(*area);
    });
}

Ref<BaseHiddenPassengerItemArea> ScannerView::SensedArea(const Contact& contact) const {
    // The wand's other colliders touch things too, and only the sensor may find a pocket.
    return contact.own == collider ? contact.OtherObject().Get<BaseHiddenPassengerItemArea>() : nullptr;
}

}  // namespace velmora::items
