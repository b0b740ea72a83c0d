/*
 * Spawns networked copies of a bomb and a wire cutter, and relays a seat's explosions to the other
 * players. The spawning view passes the real object to the copy through Setup; from then on the
 * copy with state authority takes that object's pose in LateUpdate, and its visual is hidden
 * there.
 */
#include "multiplayer/bomb/bomb_replicas.h"

#include "engine/net/network_runner.h"
#include "multiplayer/api/match_provider.h"
#include "round/api/bomb.h"

namespace velmora::multiplayer {

void FollowingReplica::Spawned() {
    if (shown_) shown_->SetActive(!HasStateAuthority());
}

void FollowingReplica::LateUpdate() {
    // Setup runs only where the copy was spawned, so elsewhere target_ stays empty and this moves
    // nothing.
    if (target_ && IsSpawned() && HasStateAuthority()) GetObject().SetPose(target_->GetPose());
}

void BombMultiplayerView::Start() {
    MultiplayerMatchProvider::GetExecuteOnMultiplayer()->Execute(*this, [this] {
        instance_ = SpawnReplica(*this, replicaPrefab, followReference->GetPose());
        if (instance_) instance_->Get<BombReplica>()->Setup(followReference);
    });
}

void CableCutterMultiplayerView::Replicate() {
    instance_ = SpawnReplica(*this, replicaPrefab, GetObject().GetPose());
    if (instance_) instance_->Get<CableCutterReplica>()->Setup(GetObject());
}

void NetworkMultiplayerBombFeedback::Spawned() {
    MultiplayerMatchProvider::GetExecuteOnMultiplayerSlot()->Execute(
        *this, slot,
        [this] { round::SentrovaEventsProvider::OnBombExplodedEvent().Subscribe(*this, [this] { RpcBomb(); }); }, true);
}

void NetworkMultiplayerBombFeedback::Replay(net::PlayerId sender) {
    if (sender == Runner().LocalPlayer() || !explosion) return;
    explosion->SetActive(false);
    explosion->SetActive(true);
}

}  // namespace velmora::multiplayer
