#pragma once

#include "engine/interaction/grab_interactable.h"
#include "items/api/poofable.h"

namespace velmora {
class RigidBody;
}

namespace velmora::foundation {
class IRandomService;
}

namespace velmora::items {

using RespawnPositions = std::vector<Ref<Object>>;

/// Brings an object that was dropped or thrown away back to one of its places.
class Respawnable final : public Component {
public:
    /// Where it is created becomes its only place.
    bool saveInitialPosition = false;
    Ref<BasePoofable> poofable;
    /// Off also while it is on its way back.
    bool isRespawnEnable = true;
    bool forceKinematicOnRespawn = false;
    /// The point on the object that SetRespawns puts on each place. Places are marks on a surface, such as a spot on
    /// the table: an item whose origin is at its middle would come back half inside the table and be flung out of it or
    /// drop through, so its bottom goes on the mark.
    Vec3 foot{0};
    /// The object's own, unless set.
    Ref<RigidBody> rigidbody;

    void SetCurrentPositionAndRotationRespawn() { points_ = {GetObject().GetPose()}; }
    /// Moves its place, if it has exactly one, and keeps that place's rotation.
    void ReplaceCurrentPositionRespawn();
    /// The poses are read now. An empty list changes nothing.
    void SetRespawns(const RespawnPositions& respawnPoints);
    /// In addition to its own.
    void CopyRespawns(const Respawnable& other);
    void ClearRespawns() { points_.clear(); }

    void RespawnImmediately();
    /// Appears at one of its places, without disappearing first.
    void Spawn();
    /// Leaves it where it is, at full size and able to respawn again.
    void CancelRespawn();
    /// It stays off also when a sequence under way ends.
    void DisableRespawn() { isRespawnEnable = holdsSwitch_ = false; }
    void ForceKinematic();

    Observable<Unit> PuffOutAndIn(Pose destination);

private:
    void OnCreated() override;
    bool CanRespawn() const { return isRespawnEnable && !points_.empty(); }
    void ReleaseSwitch();
    Pose PickPoint() const;

    std::vector<Pose> points_;
    std::shared_ptr<foundation::IRandomService> randomService_;
    Disposable sequence_;
    /// The switch is off only because of the sequence under way.
    bool holdsSwitch_ = false;
};

/// Sends its object back the moment it is let go. Add it before the transformers that remember the object's scale:
/// a grab cuts a respawn short, and they must see the full size.
class RespawnRespawnableOnRelease final : public GrabTransformer {
public:
    Ref<GrabInteractable> grabInteractable;
    Ref<Respawnable> respawnable;

    void OnGrab(GrabInteractable&) override { respawnable->CancelRespawn(); }
    bool CanProcess() const override { return false; }

private:
    void OnEnabled() override;
    void OnDisabled() override { listening_.Clear(); }

    CompositeDisposable listening_;
};

}  // namespace velmora::items
