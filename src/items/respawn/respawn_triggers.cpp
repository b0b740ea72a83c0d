/*
 * Sends objects back to a respawn point on two occasions: when they leave a volume, or some time
 * after they were let go. The volume's handlers look up the Respawnable behind a contact and leave
 * the moving to it. The timed kind moves its object itself, to a destination its subclass picks.
 * Its wait and its running puff are kept apart, and a new grab drops both.
 */
#include "items/respawn/respawn_triggers.h"

#include <algorithm>

#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "foundation/random/random_service.h"

namespace velmora::items {

void RespawnRespawnableOnExit::OnCreated() {
    auto& contacts = Contacts::Of(*this);
    contacts.triggerExited.Subscribe(*this, [this](const Contact& contact) {
        const auto respawnable = RespawnableOf(contact);
        if (!respawnable) return;
        const auto grab = respawnable->GetObject().Get<GrabInteractable>();
        if (!grab || !grab->IsSelected()) respawnable->RespawnImmediately();
    });
    contacts.triggerEntered.Subscribe(*this, [this](const Contact& contact) {
        const auto respawnable = RespawnableOf(contact);
        // A Respawnable holds this flag false during its own immediate respawn. One that is set
        // down inside the area by that respawn therefore doesn't cancel it on entering.
        if (respawnable && respawnable->isRespawnEnable) respawnable->CancelRespawn();
    });
}

Ref<Respawnable> RespawnRespawnableOnExit::RespawnableOf(const Contact& contact) const {
    const auto body = contact.OtherBody();
    const auto isWorn = [&](const std::string& tag) { return contact.OtherObject().HasTag(tag); };
    // The deny list wins: a collider with a tag on both lists is ruled out.
    const bool isAllowed = allowlistTags.empty() || std::ranges::any_of(allowlistTags, isWorn);
    if (!body || !isAllowed || std::ranges::any_of(denylistTags, isWorn)) return nullptr;
    return body->GetObject().GetInParents<Respawnable>();
}

void TimedRespawn::OnGrab(GrabInteractable& grab) {
    CancelRespawn();
    // The wait starts at the release, not at the grab. With 5 s, a release followed by a new grab
    // 3 s later moves nothing, and the next release starts a full 5 s again.
    grab.OnLastSelectExited().Take(1).Delay(timeToRespawn).Subscribe(waiting_, [this] { RespawnImmediately(); });
}

void TimedRespawn::CancelRespawn() {
    waiting_.Clear();
    if (sequence_.IsDisposed()) return;
    sequence_.Dispose();
    if (poofable) poofable->Restore();
}

void TimedRespawn::RespawnImmediately() {
    CancelRespawn();
    const auto destination = Destination();
    if (!destination) return;
    if (!poofable) {
        GetObject().SetPose(*destination);
        return;
    }
    // This runs once the puff out has emitted, after the method has returned, so the destination
    // is captured by value.
    const auto reappear = [this, destination] {
        GetObject().SetPose(*destination);
        return poofable->PoofIn();
    };
    sequence_ = poofable->PoofOut().SelectMany(reappear).Subscribe(*this);
}

void RespawnOnRandomPositionOnRelease::OnCreated() { randomService_ = foundation::RandomProvider::GetRandomService(); }

std::optional<Pose> RespawnOnRandomPositionOnRelease::Destination() const {
    // Without places there is nothing to draw from, and RespawnImmediately then leaves the pose
    // alone.
    if (!spawnPositions_ || spawnPositions_->empty()) return {};
    return randomService_->GetRandomFromList(*spawnPositions_)->GetPose();
}

}  // namespace velmora::items
