/*
 * Keeps what a hand holds, has activated and hovers over, in step with the lists of hands in each
 * interactable. Select and Release change the hand's own list first, then the interactable's, and
 * tell the hand's listeners last. Listeners may call back into the hand, so loops that notify run
 * over a copy or a list already taken out of its member.
 */
#include "engine/interaction/hand.h"

#include "engine/interaction/haptics.h"
#include "engine/interaction/interactable.h"

namespace velmora {
namespace {

constexpr float ArmsReach = 0.25f;

bool Contains(const std::vector<Ref<Interactable>>& list, const Interactable& interactable) {
    return std::ranges::count(list, &interactable, &Ref<Interactable>::Get) > 0;
}

}  // namespace

bool Hand::Select(Interactable& interactable) {
    if (IsSelecting(interactable)) return true;
    if (!IsRunning() || !interactable.CanBeSelectedBy(*this)) return false;

    const float distance = glm::distance(GetObject().Position(), interactable.GetObject().Position());
    // The limit itself is near: 0.25 gives Near, 0.3 gives Far. Measured before AddSelector, whose
    // listeners may move things.
    region_ = distance <= ArmsReach ? SelectionRegion::Near : SelectionRegion::Far;
    selected_.emplace_back(interactable);
    interactable.AddSelector(*this);
    // One of its listeners may have made the hand let go again.
    if (!IsSelecting(interactable)) return false;
    selectEntered_.OnNext(interactable);
    return true;
}

void Hand::Release(Interactable& interactable) {
    // A listener that releases the same thing again ends here, so nobody is told twice.
    if (std::erase(selected_, Ref(interactable)) == 0) return;
    // Comes before RemoveSelector, so the interactable still counts this hand among its holders
    // while it is deactivated.
    if (std::erase(activated_, Ref(interactable)) > 0) interactable.deactivated_.OnNext(*this);
    if (IsEmpty()) trigger.Set(0);
    interactable.RemoveSelector(*this);
    selectExited_.OnNext(interactable);
}

void Hand::ReleaseAll() {
    for (const auto& interactable : std::vector(selected_)) Release(*interactable);
}

void Hand::Press(Interactable& interactable) {
    // What the hand already holds is left alone, since the release would drop it.
    if (!IsSelecting(interactable) && Select(interactable)) Release(interactable);
}

bool Hand::IsSelecting(const Interactable& interactable) const { return Contains(selected_, interactable); }

Ref<Interactable> Hand::FirstSelected() const { return IsEmpty() ? nullptr : selected_.front(); }

void Hand::Activate() {
    trigger.Set(1);
    for (const auto& interactable : std::vector(selected_)) {
        // A listener called earlier in this loop may have released this one or activated it
        // already.
        if (!IsSelecting(*interactable) || Contains(activated_, *interactable)) continue;
        // Listed before its listeners run, so that a release from one of them also deactivates it.
        activated_.push_back(interactable);
        interactable->activated_.OnNext(*this);
    }
}

void Hand::Deactivate() {
    trigger.Set(0);
    // The list is emptied first: a Release from a listener finds nothing in it and does not
    // deactivate a second time.
    for (const auto& interactable : std::exchange(activated_, {})) interactable->deactivated_.OnNext(*this);
}

void Hand::Hover(Interactable& interactable) {
    if (!IsRunning() || !interactable.IsAvailable() || Contains(hovered_, interactable)) return;
    hovered_.emplace_back(interactable);
    interactable.hoverers_.emplace_back(*this);
    interactable.hoverEntered_.OnNext(*this);
}

void Hand::EndHover(Interactable& interactable) {
    if (std::erase(hovered_, Ref(interactable)) == 0) return;
    std::erase(interactable.hoverers_, Ref(*this));
    interactable.hoverExited_.OnNext(*this);
}

void Hand::Vibrate(float amplitude, Seconds duration) const {
    if (const auto haptics = GetObject().GetInParents<Haptics>()) haptics->Pulse(amplitude, duration);
}

void Hand::OnDisabled() {
    ReleaseAll();
    for (const auto& interactable : std::vector(hovered_)) EndHover(*interactable);
}

Pose ShownPose(const Object& part) {
    const auto held = part.GetInParents<Interactable>();
    const auto holder = held ? held->Holder() : nullptr;
    if (!holder || !holder->shownAttachPoint) return part.GetPose();
    const Object& from = holder->AttachPoint();
    const Object& to = *holder->shownAttachPoint;
    // The rotation from the real attach point to the shown one. If both face the same way, a part
    // 0.1 to the right of the real point is shown 0.1 to the right of the other.
    const Quat turn = to.Rotation() * glm::conjugate(from.Rotation());
    return {to.Position() + turn * (part.Position() - from.Position()), turn * part.Rotation()};
}

}  // namespace velmora
