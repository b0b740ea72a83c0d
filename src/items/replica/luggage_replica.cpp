/*
 * Shows a suitcase to the other peers through a networked copy. The owner's peer spawns it at the
 * suitcase's pose, stores the model id and the colour as networked values and moves the copy after
 * the real suitcase each frame. A peer without state authority reads both values when the copy
 * spawns and builds the tinted body and lid from them.
 */
#include "items/replica/luggage_replica.h"

#include "multiplayer/api/match_provider.h"

namespace velmora::items {

void LuggageReplicaPart::SetColor(Color color) const {
    for (const auto& renderer : luggageRenderers) {
        if (renderer) renderer->OwnMaterial()->color = color;
    }
}

void LuggageReplica::SetUp(int luggageId, velmora::Color color, Object& luggage, Object& cover) {
    LuggageId.Set(luggageId);
    Color.Set(color);
    target_ = luggage;
    coverTransform->Init(cover);
}

const LuggageVisualById& LuggageReplica::GetConfiguration(int luggageId) const {
    const auto& visuals = configurations->LuggageVisualByIds;
    const auto found = std::ranges::find(visuals, luggageId, &LuggageVisualById::Id);
    if (found != visuals.end()) return *found;
    Log::Warning("A suitcase of unknown model {} is shown as the first one", luggageId);
    // at() throws on an empty list, so the configuration needs at least one entry.
    return visuals.at(0);
}

void LuggageReplica::Spawned() {
    if (!HasStateAuthority()) InitAsClient();
}

void LuggageReplica::LateUpdate() {
    if (target_) GetObject().SetPose(target_->GetPose());
}

void LuggageReplica::InitAsClient() {
    const LuggageVisualById& visual = GetConfiguration(LuggageId.Get());
    // The lid is built under coverTransform's object rather than under the body, so it can move
    // apart from it.
    for (auto [look, parent] : {std::pair{&visual.Base, &GetObject()}, {&visual.Cover, &coverTransform->GetObject()}}) {
        for (const auto& part : look->Instantiate(*parent).GetAllInChildren<LuggageReplicaPart>()) {
            part->SetColor(Color.Get());
        }
    }
}

void LuggageReplicaSpawner::Spawn(int luggageId, Color color, Object& luggage, Object& cover) {
    multiplayer::MultiplayerMatchProvider::GetExecuteOnMultiplayer()->Execute(
        *this, [this, luggageId, color, target = Ref(luggage), lid = Ref(cover)] {
            // Both are captured as Ref and checked here, so a suitcase or lid that is gone by now
            // gets no copy.
            if (target && lid) InitializeForMultiplayer(luggageId, color, *target, *lid);
        });
}

void LuggageReplicaSpawner::InitializeForMultiplayer(int luggageId, Color color, Object& luggage, Object& cover) {
    // Despawned with the suitcase, while the session still runs.
    const auto spawned = multiplayer::SpawnReplica(*this, replica, luggage.GetPose());
    if (!spawned) return;
    instance_ = spawned->Get<LuggageReplica>();
    instance_->SetUp(luggageId, color, luggage, cover);
}

}  // namespace velmora::items
