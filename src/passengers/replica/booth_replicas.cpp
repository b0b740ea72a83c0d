/*
 * Shows a booth's passport, dog and food to the other players. The owner's side ties each replica
 * to the real thing, by transforms that follow it, by animation triggers or by a remote call.
 * HasStateAuthority tells the sides apart: the owner hides or skips what he already sees for real.
 */
#include "passengers/replica/booth_replicas.h"

#include "multiplayer/api/match_provider.h"
#include "passengers/body/consumables.h"
#include "passengers/dog/dog_view.h"

namespace velmora::passengers {

void PassportReplica::Spawned() {
    for (const auto& visual : visuals) visual->SetActive(!HasStateAuthority());
}

void PassportReplicaSpawner::Start() {
    multiplayer::MultiplayerMatchProvider::GetExecuteOnMultiplayer()->Execute(*this, [this] {
        const auto spawned = multiplayer::SpawnReplica(*this, replicaPrefab);
        // Without a replica the passport works on as usual, and Replica stays empty.
        if (!spawned) return;
        replica_ = spawned->Get<PassportReplica>();
        replica_->leftCoverTransform->Init(leftCoverTransform);
        // The right cover is tied only if both the replica and the real passport have one.
        if (replica_->rightCoverTransform && rightCoverTransform)
            replica_->rightCoverTransform->Init(rightCoverTransform);
    });
}

void DogReplica::Spawned() { visual->SetActive(!HasStateAuthority()); }

void DogMultiplayerView::Replicate() {
    const auto spawned = multiplayer::SpawnReplica(*this, replicaPrefab, GetObject().GetPose());
    if (!spawned) return;
    replica_ = spawned->Get<DogReplica>();
    dogView->TriggerEvents().Subscribe(*this, [this](const std::string& trigger) {
        // The subscription lasts as long as this view, and the replica may be gone before that.
        if (replica_) replica_->SetTrigger(trigger);
    });
}

void ConsumableReplica::SetUp(ConsumeTrigger& trigger) {
    trigger.OnConsume().Subscribe(*this, [this](const ConsumeEvent& event) { RPC_Consume(event.keep); });
}

void ConsumableReplica::SetEffects(Ref<ParticleSystem> particles, Ref<foundation::LocalizedAudioResource> sound) {
    consumeEffectsParticles_ = std::move(particles);
    consumeEffectsAudioResource_ = std::move(sound);
}

void ConsumableReplica::InitAsClientFrom(const ObjectTemplate& itemTemplate) {
    // Unpacked where nothing of it runs: only the marked effects are wanted.
    auto& unpacking = GetObject().AddChild("Unpacking").SetActive(false);
    // Everything under the switched-off holder counts as inactive, so the search has to include
    // inactive objects.
    const auto marker = itemTemplate.Instantiate(unpacking).GetInChildren<ConsumeEffectsMarker>(Inactive::Include);
    if (marker) {
        for (Component* effect :
             std::initializer_list<Component*>{marker->particles.Get(), marker->audioResource.Get()}) {
            // Moved out before the holder is destroyed, or the effect would go with it. An effect
            // on the marker's own object is not moved.
            if (effect && &effect->GetObject() != &marker->GetObject())
                effect->GetObject().SetParent(GetObject(), false);
        }
        SetEffects(marker->particles, marker->audioResource);
    }
    unpacking.Destroy();
}

void ConsumableReplica::OnConsume(bool keep) {
    // The call goes to everyone, its sender included; without this check the owner would get the
    // effects twice.
    if (HasStateAuthority()) return;
    if (consumeEffectsParticles_) consumeEffectsParticles_->Play();
    if (consumeEffectsAudioResource_) consumeEffectsAudioResource_->ReproduceOneShot();
    // After a bite keep is true and the food stays visible; otherwise it disappears.
    if (!keep && visual) visual->SetActive(false);
}

}  // namespace velmora::passengers
