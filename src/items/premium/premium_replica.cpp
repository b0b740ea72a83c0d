/*
 * Gives the other players a copy of a premium tool. The spawner waits for the first grab, spawns
 * the copy if there is a match, and connects it to the tool's controller and visual. On the copy,
 * the particles follow the controller that the tool feeds.
 */
#include "items/premium/premium_replica.h"

#include "multiplayer/api/match_provider.h"

namespace velmora::items {

using multiplayer::MultiplayerMatchProvider;

void PremiumItemReplica::Setup(const IItemController& itemController, Object& toolVisual) {
    multiplayerItemController->AddItemController(itemController);
    follower->Init(toolVisual);
}

void PremiumItemReplica::Spawned() {
    if (HasStateAuthority()) visual->SetActive(false);
}

void PremiumItemReplicaSpawner::Start() {
    itemController->Selected().WhereTrue().Take(1).Subscribe(spawnDisposable_, [this] {
        // Single play has no session to spawn in.
        MultiplayerMatchProvider::GetExecuteOnMultiplayer()->Execute(*this, [this] { Spawn(); });
    });
}

void PremiumItemReplicaSpawner::Spawn() {
    // Keeps it to one copy should the callback run again.
    if (instance_) return;
    // Despawned with this component, while the session still runs.
    const auto spawned = multiplayer::SpawnReplica(*this, replica);
    if (!spawned) return;
    instance_ = spawned->Get<PremiumItemReplica>();
    instance_->Setup(*itemController, *visual);
}

void PremiumItemParticlesReplica::OnEnabled() {
    // Letting go stops the spray by itself, without waiting for the trigger to be reported as
    // released.
    controller->Selected().Where([](bool held) { return !held; }).Subscribe(disposables_, [this] { SetOn(false); });
    controller->Activated().Subscribe(disposables_, [this](bool isOn) { SetOn(isOn); });
}

void PremiumItemParticlesReplica::SetOn(bool isOn) const {
    if (particlesMarker) particlesMarker->SetEmitting(isOn);
}

}  // namespace velmora::items
