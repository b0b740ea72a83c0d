/*
 * Brings the local player's replica into the session, binds its head and hands to his rig and
 * spreads his name. Spawned takes one of two ways: his own client publishes the name and binds the
 * parts after a delay, and the others just show the name. Changes of DisplayName run OnUpdateName,
 * which feeds the label, the voice components and those waiting on GetName.
 */
#include "multiplayer/players/player_replica.h"

#include "backend/api/user_login.h"
#include "engine/core/enum_names.h"
#include "engine/scene/scenes.h"
#include "multiplayer/voice/player_lists.h"

namespace velmora::multiplayer {
namespace {

constexpr auto BindDelay = 500ms;
constexpr int SiblingFrames = 2;

}  // namespace

void PlayerReplicaPart::Follow(Ref<Object> target) {
    target_ = std::move(target);
    SetEnabled(true);
}

void PlayerReplicaPart::FollowOneOf(const std::vector<Ref<PlayerReplicaReference>>& references) {
    const auto found =
        std::ranges::find(references, replicaPart, [](const auto& reference) { return reference->part; });
    if (found == references.end())
        throw InvalidOperationException(fmt::format("The rig has no {} to follow", EnumName(replicaPart)));
    Follow((*found)->GetObject());
}

void PlayerReplicaPart::LateUpdate() {
    if (target_) GetObject().SetPose(target_->GetPose());
}

void PlayerReplicaDynamicPartFollow::Start() {
    rx::NextFrame(SiblingFrames).Subscribe(*this, [this] {
        // Looks only below its parent, whereas InitAsOwn searches the scenes.
        FollowOneOf(GetObject().Parent()->GetAllInChildren<PlayerReplicaReference>());
    });
}

std::string NetworkPlayerReplica::ShownName() const { return ListableName(DisplayName.Get().Value()); }

void NetworkPlayerReplica::Spawned() {
    HasStateAuthority() ? InitAsOwn() : InitAsClient();
    speaker->UpdateOculusIdWith(ShownName());
}

void NetworkPlayerReplica::InitAsOwn() {
    displayNameText->GetObject().SetActive(false);
    backend::UserLoginProvider::LoggedInUserService()->GetUserCredential().Subscribe(
        *this, [this](const backend::UserCredential& user) { DisplayName.Set(user.displayName); });
    rx::Timer(BindDelay).Subscribe(*this, [this] {
        // Inactive references count too, so a hand that is switched off at this moment is still
        // found and FollowOneOf does not throw.
        const auto references = Scenes::FindComponents<PlayerReplicaReference>(Inactive::Include);
        for (const auto& part : parts) part->FollowOneOf(references);
    });
}

void NetworkPlayerReplica::OnUpdateName() {
    const auto name = ShownName();
    displayNameText->SetText(name);
    // An empty name means "not known yet" to GetName, so it is not announced.
    if (name.empty()) return;
    speaker->UpdateOculusIdWith(name);
    speakerView->Init(name);
    // Stored before it is sent, so a listener that calls GetName gets the new name.
    names_.OnNext(displayName_ = name);
}

void NetworkPlayerSpawner::OnCreated() {
    const auto runner = GetObject().Get<net::NetworkRunner>();
    runner->OnPlayerJoined().Subscribe(*this, [this, runner](net::PlayerId player) {
        // The runner reports other players as well; each client spawns only its own.
        if (player == runner->LocalPlayer()) runner->Spawn(prefab);
    });
}

}  // namespace velmora::multiplayer
