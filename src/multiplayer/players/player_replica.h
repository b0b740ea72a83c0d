#pragma once

#include "engine/ui/text.h"
#include "multiplayer/api/player_voice.h"
#include "multiplayer/voice/speaker_view.h"

namespace velmora::multiplayer {

enum class ReplicaPart { LeftHand = 0, RightHand = 1, Head = 2 };

/// Marks what a piece of the player's replica follows on his rig.
class PlayerReplicaReference final : public Component {
public:
    explicit PlayerReplicaReference(ReplicaPart part) : part(part) {}

    ReplicaPart part;
};

/// The head or a hand of a replica. Only its own player's client moves it.
class PlayerReplicaPart : public Component {
public:
    explicit PlayerReplicaPart(ReplicaPart part) : replicaPart(part) {}

    ReplicaPart replicaPart;

    void Follow(Ref<Object> target);
    /// The first of them that marks its part. Throws when none does.
    void FollowOneOf(const std::vector<Ref<PlayerReplicaReference>>& references);

private:
    void LateUpdate() override;

    Ref<Object> target_;
};

/// Finds what it follows among its siblings, once those have had time to appear.
class PlayerReplicaDynamicPartFollow final : public PlayerReplicaPart {
public:
    using PlayerReplicaPart::PlayerReplicaPart;

private:
    void Start() override;
};

/// A player as the others see him.
class NetworkPlayerReplica final : public net::NetworkBehaviour {
public:
    Ref<NetworkPlayerSpeaker> speaker;
    Ref<PlayerSpeakerView> speakerView;
    Ref<ui::Text> displayNameText;
    std::vector<Ref<PlayerReplicaPart>> parts;

    net::Networked<net::NetworkString<128>> DisplayName{*this, {}, [this] { OnUpdateName(); }};

    /// The display name, as it is shown and listed.
    std::string ShownName() const;
    /// At once when it is known; until then, each one that arrives.
    Observable<std::string> GetName() const {
        return displayName_.empty() ? Observable<std::string>(names_) : rx::Return(displayName_);
    }
    void InitAsClient() { OnUpdateName(); }

private:
    void Spawned() override;
    void InitAsOwn();
    void OnUpdateName();

    Subject<std::string> names_;
    std::string displayName_;
};

/// Spawns the local player's replica as soon as he is in the session of the runner on its object, for a scene that
/// has no seats.
class NetworkPlayerSpawner final : public Component {
public:
    /// The key of the player's networked template.
    std::string prefab;

private:
    void OnCreated() override;
};

}  // namespace velmora::multiplayer
