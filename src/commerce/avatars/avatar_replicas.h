#pragma once

#include "commerce/api/player_avatars.h"
#include "engine/net/network_object.h"
#include "foundation/audio/localized_audio.h"
#include "multiplayer/api/player_voice.h"

// The avatar that a player chose, as the other players of a match see it.
namespace velmora::commerce {

/// A body that came for another player, and the avatar it is.
struct PlayerAvatarInstance {
    PlayerAvatarPtr Avatar;
    Ref<Object> instance;
};

/// Another player's body on his replica: the avatar that he has selected on his own device. His own copy shares the
/// choice and shows nothing; every other copy shows the body.
class PlayerAvatarView final : public net::NetworkBehaviour {
public:
    /// No avatar chosen yet.
    static constexpr std::int32_t Uninitialized = -1;

    std::shared_ptr<const PlayerAvatarList> avatars;
    Ref<multiplayer::NetworkPlayerSpeaker> networkPlayerSpeaker;
    Ref<Object> leftArmTarget;
    Ref<Object> rightArmTarget;
    Ref<Object> headTarget;
    Ref<Object> pelvisTarget;

    net::Networked<std::int32_t> AvatarId{*this, Uninitialized, [this] { OnUpdateAvatarId(); }};

    /// Each body once it stands.
    Observable<PlayerAvatarInstance> OnAvatarLoaded() const { return loaded_; }
    /// The body shown now, if any.
    const std::optional<PlayerAvatarInstance>& CurrentInstance() const { return current_; }
    void OnUpdateAvatarId();

private:
    void Spawned() override;
    void Despawned() override;
    void OnDestroyed() override { following_.Dispose(); }
    void Load();
    void Release();

    std::optional<PlayerAvatarInstance> current_;
    Subject<PlayerAvatarInstance> loaded_;
    CompositeDisposable following_;
};

/// Lets the other players hear the howl of a werewolf that scared a passenger at its desk.
class WerewolfHowlMultiplayer final : public net::NetworkBehaviour {
public:
    /// Played at this replica, on the other players' devices.
    Ref<foundation::LocalizedAudioResource> audioResource;

    net::RemoteCall<> RPC_Howl{*this, net::CallSources::StateAuthority, net::CallTargets::All, [this] { OnHowl(); }};

private:
    void Spawned() override;
    void Despawned() override { howls_.Clear(); }
    void OnDestroyed() override { howls_.Dispose(); }
    void OnHowl();

    CompositeDisposable howls_;
};

}  // namespace velmora::commerce
