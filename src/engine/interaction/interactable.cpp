/*
 * Tracks the hands that hold or hover over an interactable and tells its listeners. Hand calls
 * AddSelector and RemoveSelector after changing its own list, and cancelling goes back through
 * Hand, so both sides stay in step.
 */
#include "engine/interaction/interactable.h"

#include "engine/physics/collider.h"

namespace velmora {

bool Interactable::IsReachedThrough(const Collider& collider) const {
    return colliders.empty() || std::ranges::count(colliders, &collider, &Ref<Collider>::Get) > 0;
}

bool Interactable::CanBeSelectedBy(const Hand& hand) const {
    return IsAvailable() && std::ranges::all_of(filters, [&](const Ref<ISelectFilter>& filter) {
               // A null filter or one that cannot process counts as consent; a single refusal is
               // enough to keep the hand off.
               return !filter || !filter->CanProcess() || filter->Process(hand, *this);
           });
}

void Interactable::SetRegistered(bool registered) {
    // Cleared first, so that no listener to the release can have it selected again.
    isRegistered_ = registered;
    if (!registered) OnDisabled();
}

void Interactable::CancelSelection() {
    for (const auto& hand : std::vector(selectors_)) hand->Release(*this);
}

void Interactable::CancelHover() {
    for (const auto& hand : std::vector(hoverers_)) hand->EndHover(*this);
}

void Interactable::OnDisabled() {
    CancelSelection();
    CancelHover();
}

void Interactable::AddSelector(Hand& hand) {
    selectors_.emplace_back(hand);
    if (selectors_.size() == 1) {
        OnTaken();
        firstSelectEntered_.OnNext(hand);
    }
    selectEntered_.OnNext(hand);
}

void Interactable::RemoveSelector(Hand& hand) {
    std::erase(selectors_, Ref(hand));
    // Remembered before listeners run, as one of them may have another hand take it.
    const bool wasLast = selectors_.empty();
    if (wasLast) OnLetGo();
    selectExited_.OnNext(hand);
    if (wasLast) lastSelectExited_.OnNext(hand);
}

}  // namespace velmora
