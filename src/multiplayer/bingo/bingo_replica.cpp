#include "multiplayer/bingo/bingo_replica.h"

#include "app_services/api/feature_toggles.h"

namespace velmora::multiplayer {

void BingoReplica::Spawned() {
    if (HasStateAuthority() && visual) visual->SetActive(false);
}

void BingoMultiplayerView::Start() {
    if (app_services::IsFeatureEnabled(app_services::FeatureTogglesIds::IsBingoMultiplayerEnabled))
        SlottedMultiplayerView::Start();
}

void BingoMultiplayerView::Replicate() {
    instance_ = SpawnReplica(*this, replicaPrefab);
    if (!instance_) return;
    if (const auto follower = instance_->Get<BingoReplica>()->replicaTransform) follower->Init(targetTransform);
}

}  // namespace velmora::multiplayer
