/*
 * Moves the cutter's jaws and decides which wire is cut. Trigger contacts keep a list of the wires
 * between the jaws, and Cut hands that list to the presenter, which cuts the first. There are two
 * ways to get there: the holder activates the cutter, or a tap on a wire calls ReachFor, which
 * places the cutter, shuts it and cuts by itself. While ReachFor is at work, Update leaves the
 * jaws to it.
 */
#include "round/bomb/cable_cutter.h"

#include <algorithm>

#include "engine/interaction/grab_interactable.h"
#include "engine/physics/contacts.h"
#include "foundation/audio/localized_audio.h"
#include "round/bomb/bomb_view.h"

namespace velmora::round {

std::unique_ptr<CableCutterPresenter> CableCutterPresenter::With(ICableCutterView& view) {
    auto presenter = std::make_unique<CableCutterPresenter>();
    view.OnCutCable().Subscribe(presenter->disposables_, [](const std::vector<Ref<CableView>>& wires) {
        if (!wires.empty() && wires.front()) wires.front()->Cut();
    });
    return presenter;
}

void CableCutterView::OnCreated() {
    presenter_ = CableCutterPresenter::With(*this);
    // Further activations within a second of one that got through are dropped. ReachFor calls Cut
    // directly and is not held back by this.
    interactable->OnActivated().ThrottleFirst(1s).Subscribe(*this, [this] { Cut(); });
    // Update does nothing without a holder, so the jaws have to be opened here or they would stay
    // as the hand left them.
    interactable->OnSelectExited().Subscribe(*this, [this] { ApplySqueeze(0); });
    home_ = {GetObject().LocalPosition(), GetObject().LocalRotation()};

    auto& contacts = Contacts::Of(*this);
    contacts.triggerEntered.Subscribe(*this, [this](const Contact& contact) {
        Log::Info("WireCutter OnTriggerEnter:{}", contact.OtherObject().Name());
        if (const auto cable = contact.OtherObject().GetInParents<CableView>()) AddTarget(cable);
    });
    contacts.triggerExited.Subscribe(*this, [this](const Contact& contact) {
        Log::Info("WireCutter OnTriggerExit:{}", contact.OtherObject().Name());
        if (const auto cable = contact.OtherObject().GetInParents<CableView>()) std::erase(cablesOnTarget_, cable);
    });
}

void CableCutterView::Start() { ApplySqueeze(0); }

void CableCutterView::Update() {
    const auto holder = interactable->Holder();
    if (!holder || isReaching_) return;
    switch (holder->side) {
        case HandSide::Left: return ApplySqueeze(leftInput.ReadValue());
        case HandSide::Right: return ApplySqueeze(rightInput.ReadValue());
        case HandSide::None: return ApplySqueeze(0);
    }
}

void CableCutterView::OnDestroyed() {
    reaching_.Dispose();
    if (presenter_) presenter_->Dispose();
}

// Keeps each wire once, in order of arrival, since the presenter takes the front one.
void CableCutterView::AddTarget(const Ref<CableView>& cable) {
    if (std::ranges::find(cablesOnTarget_, cable) == cablesOnTarget_.end()) cablesOnTarget_.push_back(cable);
}

// Only the y angle closes. An open angle of 40 becomes 30 at a squeeze of 0.25 and 0 at 1; values
// outside 0 to 1 are clamped.
void CableCutterView::ApplySqueeze(float squeeze) {
    const float open = 1 - std::clamp(squeeze, 0.f, 1.f);
    const auto jaw = [open](Object& part, Vec3 angles) {
        part.SetLocalRotation(Euler(angles.x, angles.y * open, angles.z));
    };
    jaw(*upperPart, defaultUpperPartLocalEulerAngles);
    jaw(*lowerPart, defaultLowerPartLocalEulerAngles);
}

void CableCutterView::Cut() {
    if (cablesOnTarget_.empty()) return;
    // The list is emptied before it is reported, so the same contact is not cut twice.
    const auto wires = std::exchange(cablesOnTarget_, {});
    onCutCable_.OnNext(wires);
}

void CableCutterView::ReachFor(CableView& cable) {
    if (reaching_.HasEnded() || cable.IsCut()) return;
    // A tap on another wire drops the reach in progress and starts afresh from that wire.
    reaching_.Clear();
    isReaching_ = true;
    // The jaws close across the wire, from in front of it.
    const Object& wire = cable.GetObject();
    // A held bomb is shown smaller than it is, and the cutter with it.
    const auto device = cable.GetObject().GetInParents<BombView>();
    const Vec3 scale = device ? device->GetObject().Scale() : Vec3(1);
    const Quat turn = wire.Rotation() * Euler(0, 90, 0);
    GetObject().SetLocalScale(scale);
    GetObject().SetRotation(turn);
    // Steps back from the wire by the turned and scaled offset, so that the meeting point of the
    // jaws, not the cutter's origin, lands on it. An offset of 0.2 along Z at scale 0.5 leaves 0.1
    // between them.
    GetObject().SetPosition(wire.Position() - turn * (jawOffset * scale));
    ApplySqueeze(0);
    const Ref<CableView> target = cable;
    // The squeeze grows with time, 0.5 after 175 ms. Past 350 ms the clamp keeps the jaws shut
    // until the subscription is cleared.
    rx::EveryFrame().Subscribe(reaching_, [this, start = Time::Now()](int) {
        ApplySqueeze(float((Time::Now() - start) / Moment(ReachTime)));
    });
    rx::Timer(ReachTime).Subscribe(reaching_, [this, target] {
        foundation::Play(closeAudioResource);
        // The tapped wire is the one between the jaws, whatever else they brush against.
        std::erase(cablesOnTarget_, target);
        if (target) cablesOnTarget_.insert(cablesOnTarget_.begin(), target);
        Cut();
        rx::Timer(ReachTime).Subscribe(reaching_, [this] {
            // This ends the frame updates first; otherwise the next one would shut the jaws again
            // after they open below.
            reaching_.Clear();
            isReaching_ = false;
            ApplySqueeze(0);
            GetObject().SetLocalPose(home_).SetLocalScale(1);
        });
    });
}

}  // namespace velmora::round
