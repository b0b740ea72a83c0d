#pragma once

#include "engine/assets/assets.h"
#include "engine/net/network_object.h"
#include "engine/reactive/subject.h"
#include "multiplayer/api/execute_on_multiplayer.h"
#include "multiplayer/api/match.h"

// A player shoots a sabotage at another seat; after its flight it lands on whoever sits there, on every client.
namespace velmora::multiplayer {

enum class SabotageType : std::int32_t { Blind = 0 };
enum class SabotageTarget : std::int32_t { Head = 0 };

struct SabotageConstants {
    static constexpr auto TutorialKey = "SabotageTutorial";
    static constexpr auto MetricGrab = "sabotage_grab";
    static constexpr auto MetricShot = "sabotage_shot";
};

/// A shot has left for a seat.
struct OnRequestLaunchSabotage {
    SabotageType type = SabotageType::Blind;
    int targetSlot = NoSeat;
    /// Until it lands, in seconds.
    float delay = 0;
};

/// A sabotage has landed on a seat.
struct OnApplySabotage {
    int slot = NoSeat;
    SabotageType type = SabotageType::Blind;
};

/// The seat that the local player aims at, whose player is outlined for him alone.
struct OnHighlightedArea {
    int slot = NoSeat;
};
struct OnUnhighlightedArea {
    int slot = NoSeat;
};

/// The argument of the launcher's call.
struct SabotageApplication {
    SabotageType type = SabotageType::Blind;
    float delay = 0;
    std::int32_t slot = NoSeat;
};
void Transfer(net::Archive& archive, SabotageApplication& application);

struct SabotagesProvider {
    static Subject<multiplayer::OnApplySabotage> OnApplySabotage();
    static Subject<multiplayer::OnRequestLaunchSabotage> OnRequestLaunchSabotage();
    static Subject<multiplayer::OnHighlightedArea> OnHighlightedArea();
    static Subject<multiplayer::OnUnhighlightedArea> OnUnhighlightedArea();
};

/// What a sabotage puts on its victim, and for how long.
struct SabotageDefinition {
    SabotageType type = SabotageType::Blind;
    ObjectTemplate prefab;
    SabotageTarget target = SabotageTarget::Head;
    /// Below the target.
    Vec3 offset;
    Seconds duration{};
};

struct SabotageDefinitions {
    std::vector<SabotageDefinition> sabotages;

    /// Throws when the type has none.
    const SabotageDefinition& Get(SabotageType type) const;
};

class IPlayerIdProvider {
public:
    virtual ~IPlayerIdProvider() = default;
    virtual int GetPlayerId() const = 0;
};

/// The local player, as the session knows him now.
class LocalPlayerIdProvider final : public IPlayerIdProvider {
public:
    int GetPlayerId() const override;
};

class FixedPlayerIdProvider final : public IPlayerIdProvider {
public:
    explicit FixedPlayerIdProvider(int playerId) : playerId_(playerId) {}
    int GetPlayerId() const override { return playerId_; }

private:
    int playerId_;
};

/// Sends the local player's shots to every client, where each lands once it has flown. It stands on the player's
/// networked object.
class PlayerSabotageLauncher final : public net::NetworkBehaviour {
public:
    /// Longer flights are no shot that the gun can make.
    static constexpr float LongestFlight = 10;

    net::RemoteCall<SabotageApplication> RPC_ApplySabotage{
        *this, net::CallSources::StateAuthority, net::CallTargets::All,
        [this](const SabotageApplication& sabotage) { Land(sabotage); }};

private:
    void Spawned() override;
    void Land(const SabotageApplication& sabotage);
};

struct SabotageTargetTransform {
    SabotageTarget target = SabotageTarget::Head;
    Ref<Object> transform;
};

/// Where landed sabotages show on one player: on the local rig, where they cover his view, or on a replica.
class PlayerAppliedSabotagesView final : public Component {
public:
    bool isReplica = false;
    std::shared_ptr<const SabotageDefinitions> sabotages;
    std::vector<SabotageTargetTransform> targets;

    /// Throws when no target takes it.
    void InstantiateSabotage(const SabotageDefinition& definition);

private:
    void Start() override;
    void Present(std::shared_ptr<const IPlayerIdProvider> player);
};

}  // namespace velmora::multiplayer
