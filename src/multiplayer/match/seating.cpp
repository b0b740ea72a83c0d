/*
 * Both components wait for the one confirmed seat, which lifts the loading screen, moves the rig
 * and brings the player's replica into the session.
 */
#include "multiplayer/match/seating.h"

#include "multiplayer/api/match_provider.h"
#include "multiplayer/api/replicas.h"

namespace velmora::multiplayer {

void MultiplayerLoadingScreen::OnCreated() {
    loadingScreen->SetActive(true);
    MultiplayerMatchProvider::OnConfirmPosition().Subscribe(*this, [this] { loadingScreen->SetActive(false); });
}

void RepositionOnConfirmPosition::Start() {
    MultiplayerMatchProvider::OnConfirmPosition().Subscribe(*this, [this](const OnConfirmPosition& seat) {
        // The rig moves first, since the replica is spawned wherever the rig then stands.
        GetObject().SetPosition(seat.position);
        MultiplayerMatchProvider::GetExecuteOnMultiplayer()->Execute(
            *this, [this] { player_ = SpawnReplica(*this, prefab, {GetObject().Position()}); });
    });
}

void RepositionOnConfirmPosition::SetReplicaHeight(float height) {
    // Only the height changes; x and z stay.
    if (player_) player_->SetPosition({player_->Position().x, height, player_->Position().z});
}

}  // namespace velmora::multiplayer
