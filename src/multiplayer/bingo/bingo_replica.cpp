/*
 * Puts a networked copy of a seat's bingo board into the match, hides it from the player who owns
 * it, and ties it to the real board's place and controls.
 */
#include "multiplayer/bingo/bingo_replica.h"

#include "app_services/api/feature_toggles.h"
#include "round/bingo/bingo_board.h"

namespace velmora::multiplayer {

void BingoReplica::Spawned() {
    if (HasStateAuthority() && visual) visual->SetActive(false);
}

void BingoMultiplayerView::Start() {
    // With the toggle off, no seat is ever reported, so the board is neither copied nor destroyed.
    if (app_services::IsFeatureEnabled(app_services::FeatureTogglesIds::IsBingoMultiplayerEnabled))
        SlottedMultiplayerView::Start();
}

void BingoMultiplayerView::Replicate() {
    instance_ = SpawnReplica(*this, replicaPrefab);
    if (!instance_) return;
    const auto& copy = *instance_->Get<BingoReplica>();
    if (copy.replicaTransform) copy.replicaTransform->Init(targetTransform);
    if (copy.controller && view) copy.controller->AddItemController(*view);
}

}  // namespace velmora::multiplayer
