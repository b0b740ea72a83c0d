/*
 * Puts networked copies of local objects into the session and keeps them in step. SpawnReplica
 * ties a copy to the life of its owner, and FollowItemMultiplayerView then hands its view to the
 * copy's ReplicaTransform, which takes over the pose at intervals. Two small components hide or
 * destroy objects on the client that has state authority.
 */
#include "multiplayer/api/replicas.h"

#include "app_services/api/remote_config.h"
#include "engine/interaction/hand.h"
#include "multiplayer/api/session.h"

namespace velmora::multiplayer {

Ref<Object> SpawnReplica(Owner& owner, const std::string& templateKey, const Pose& pose,
                         const std::function<void(Object&)>& beforeSpawned) {
    const auto runner = KinetraNetworkingProvider::GetNetworkRunnerService()->GetRunner();
    // Without a running session there is no replica, so callers must expect null.
    if (!runner || !runner->IsRunning()) return nullptr;

    const Ref replica = runner->Spawn(templateKey, pose, [&](net::NetworkObject& spawned) {
        if (beforeSpawned) beforeSpawned(spawned.GetObject());
    });
    owner.OnEnded([runner, replica] {
        // A runner that has shut down has already taken its replicas away.
        if (runner && runner->IsRunning()) runner->Despawn(replica);
    });
    return replica->GetObject();
}

void ReplicaTransform::Init(Ref<Object> target) {
    using namespace app_services;
    // Read once per Init; a changed setting takes effect at the next one.
    tickUpdate_ =
        RemoteConfigProvider::GetRemoteConfigService()->GetIntConfig(RemoteConfigIds::ReplicaTransformTickUpdate);
    target_ = std::move(target);
    SetEnabled(true);
}

void ReplicaTransform::LateUpdate() {
    // With a tickUpdate_ of 3 and the count at zero, two frames pass and the third copies the
    // pose. At 1 or less every frame does. Without a target the count stands still.
    if (!target_ || ++currentTick_ < tickUpdate_) return;
    currentTick_ = 0;
    GetObject().SetPose(ShownPose(*target_));
}

void HideSelfViewReplica::Spawned() {
    if (HasStateAuthority()) view->SetActive(false);
}

void DestroyIfHasStateAuthority::Spawned() {
    if (HasStateAuthority()) target->Destroy();
}

void FollowItemMultiplayerView::Replicate() {
    instance_ = SpawnReplica(*this, replicaPrefab, view->GetPose());
    if (instance_) instance_->Get<ReplicaTransform>()->Init(view);
}

}  // namespace velmora::multiplayer
