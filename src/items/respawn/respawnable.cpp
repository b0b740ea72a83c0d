/*
 * Moves an object to one of its stored points, either between a puff out and a puff in, or at once
 * with a puff in only. Both ways share one sequence, so starting either cancels what was under
 * way. The first also keeps isRespawnEnable off while it runs, and gives it back at its end or on
 * cancelling.
 */
#include "items/api/respawnable.h"

#include "engine/physics/rigid_body.h"
#include "foundation/random/random_service.h"

namespace velmora::items {

void Respawnable::ReplaceCurrentPositionRespawn() {
    // Only a sole point is replaced, since with several it is open which one is meant. Its
    // rotation stays as stored.
    if (points_.size() == 1) points_.front().position = GetObject().Position();
}

void Respawnable::SetRespawns(const RespawnPositions& respawnPoints) {
    // An empty list keeps the old points.
    if (respawnPoints.empty()) return;
    points_.clear();
    // The stored position is the object's origin, shifted so that its foot lands on the point.
    // With a foot of (0, -0.1, 0) and an unrotated, unscaled point, the origin is 0.1 above it.
    for (const auto& point : respawnPoints) points_.push_back({point->ToWorld(-foot), point->Rotation()});
}

void Respawnable::CopyRespawns(const Respawnable& other) {
    // The loop runs over a copy because other may be this same object, and push_back would then
    // invalidate the iterators.
    for (const Pose& point : std::vector(other.points_)) points_.push_back(point);
}

void Respawnable::RespawnImmediately() {
    if (!CanRespawn()) return;
    CancelRespawn();
    // This has to follow CancelRespawn, which would turn the flag on again if an earlier run still
    // held it.
    isRespawnEnable = false;
    holdsSwitch_ = true;
    sequence_ = PuffOutAndIn(PickPoint()).Subscribe(*this, [this] {
        ReleaseSwitch();
        ForceKinematic();
    });
}

void Respawnable::Spawn() {
    if (!CanRespawn()) return;
    CancelRespawn();
    GetObject().SetPose(PickPoint());
    sequence_ = poofable->PoofIn().Subscribe(*this);
}

void Respawnable::CancelRespawn() {
    if (sequence_.IsDisposed()) return;
    sequence_.Dispose();
    poofable->Restore();
    ReleaseSwitch();
}

void Respawnable::ForceKinematic() {
    if (rigidbody && forceKinematicOnRespawn) rigidbody->SetKinematic(true);
}

Observable<Unit> Respawnable::PuffOutAndIn(Pose destination) {
    return poofable->PoofOut().SelectMany([self = Ref(*this), destination] {
        Object& object = self->GetObject().SetPose(destination);
        // Speed left from before the move would carry the object off its new place. The second
        // search also reaches a body on an inactive child.
        for (const auto& body : object.GetAll<RigidBody>()) body->Stop();
        if (const auto body = object.GetInChildren<RigidBody>(Inactive::Include)) body->Stop();
        return self->poofable->PoofIn();
    });
}

void Respawnable::OnCreated() {
    randomService_ = foundation::RandomProvider::GetRandomService();
    if (saveInitialPosition) SetCurrentPositionAndRotationRespawn();
    if (!rigidbody) rigidbody = GetObject().Get<RigidBody>();
}

void Respawnable::ReleaseSwitch() {
    // Only a run that took the flag gives it back. Cancelling a Spawn, which never takes it,
    // leaves the flag as it was.
    if (std::exchange(holdsSwitch_, false)) isRespawnEnable = true;
}

Pose Respawnable::PickPoint() const { return randomService_->GetRandomFromList(points_); }

void RespawnRespawnableOnRelease::OnEnabled() {
    if (!grabInteractable) {
        Log::Error("No GrabInteractable on {}", GetObject().Name());
        return;
    }
    grabInteractable->OnSelectExited().Subscribe(listening_, [this] {
        // A hand also lets go of what is being cleared away.
        if (GetObject().IsActive() && !GetObject().IsBeingDestroyed()) respawnable->RespawnImmediately();
    });
}

}  // namespace velmora::items
