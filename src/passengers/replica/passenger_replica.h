#pragma once

#include "engine/net/network_object.h"
#include "multiplayer/api/replicas.h"
#include "passengers/body/character_parts.h"
#include "passengers/voice/voice_player.h"
#include "waves/api/network_passenger_data.h"

// How each player's passengers look, move and speak on the other players' machines.
namespace velmora::passengers {

class PassengerViewGeneration;

/// Says on the other players' machines what the passenger says on his owner's. Other peers play each line on their
/// own copy; its sender has already said it.
class PassengerVoiceReplica final : public net::NetworkBehaviour, public IVoiceAssetPlayer {
public:
    static constexpr std::size_t CharacterIdCapacity = 16;
    static constexpr std::size_t MoodCapacity = 32;
    static constexpr std::size_t SubjectCapacity = 32;
    using CharacterId = net::NetworkString<CharacterIdCapacity>;
    using Mood = net::NetworkString<MoodCapacity>;
    using Subject = net::NetworkString<SubjectCapacity>;

    Ref<AudioSource> audioSource;

    /// On every peer, when the replica learns whose voice it has.
    void SetUp(VoiceCatalogues catalogues);

    /// On the owner: sent to the others. Nothing before the replica is spawned.
    void ReproduceMoment(const std::string& characterId, const std::string& mood, const std::string& moment,
                         bool isUnique) override;
    void ReproduceItem(const std::string& characterId, const std::string& mood, const std::string& item,
                       bool isUnique) override;
    void Clear() override;

    net::RemoteCall<CharacterId, Mood, Subject, bool> RPC_ReproduceMoment{
        *this, net::CallSources::StateAuthority, net::CallTargets::All,
        [this](const CharacterId& characterId, const Mood& mood, const Subject& moment, bool isUnique,
               net::PlayerId sender) { OnReproduce(characterId, mood, moment, isUnique, sender, true); }};
    net::RemoteCall<CharacterId, Mood, Subject, bool> RPC_ReproduceItem{
        *this, net::CallSources::StateAuthority, net::CallTargets::All,
        [this](const CharacterId& characterId, const Mood& mood, const Subject& item, bool isUnique,
               net::PlayerId sender) { OnReproduce(characterId, mood, item, isUnique, sender, false); }};

    /// A moment whose name was cut to fit the call is the catalogue's first whose name begins so.
    static std::string FullMoment(const VoiceCatalogue* moments, const std::string& received);

private:
    void OnReproduce(const CharacterId& characterId, const Mood& mood, const Subject& subject, bool isUnique,
                     net::PlayerId sender, bool isMoment);
    void Despawned() override { player_.reset(); }
    void OnDestroyed() override { player_.reset(); }

    std::unique_ptr<LocalVoiceAssetPlayer> player_;
    VoiceCatalogues catalogues_;
};

/// A passenger as the other players see him. His owner's body sets it up and drives it.
class IPassengerReplica {
public:
    virtual ~IPassengerReplica() = default;

    /// 0 before it is spawned.
    virtual net::NetworkId ObjectId() const = 0;
    virtual IVoiceAssetPlayer& Voice() const = 0;
    virtual void ReduceHeadSize() = 0;
    virtual void RestoreHeadSize() = 0;
    virtual void Despawn() = 0;
};

/// Keeps the bones of a replica's skeleton where the replica's networked copies of them are. The head's size stays
/// its own.
class ReplicaSkeleton final : public Component {
public:
    struct Bone {
        Ref<Object> bone;
        Ref<Object> track;
    };
    /// Parents first.
    std::vector<Bone> bones;

private:
    void LateUpdate() override;
};

/// What both kinds of replica share: bones that follow the body's, a voice, and a head that shrinks on the others'
/// machines when it shrinks on the owner's.
class PassengerReplicaBase : public net::NetworkBehaviour, public IPassengerReplica {
public:
    static constexpr float SpawnOffset = 2;

    /// Named as the body bones that they follow.
    std::vector<Ref<multiplayer::ReplicaTransform>> replicaTransforms;
    Ref<PassengerVoiceReplica> voice;
    Ref<Object> headTransform;

    net::NetworkId ObjectId() const final { return IsSpawned() ? GetNetworkObject().Id() : 0; }
    IVoiceAssetPlayer& Voice() const final { return *voice; }
    void ReduceHeadSize() final { RPC_ReduceHeadSize(); }
    void RestoreHeadSize() final { RPC_RestoreHeadSize(); }
    void Despawn() override;

    net::RemoteCall<> RPC_ReduceHeadSize{*this, net::CallSources::StateAuthority, net::CallTargets::All,
                                         [this] { ResizeHead(ReducedHead); }};
    net::RemoteCall<> RPC_RestoreHeadSize{*this, net::CallSources::StateAuthority, net::CallTargets::All,
                                          [this] { ResizeHead(RestoredHead); }};

protected:
    /// Each replica transform starts on the first body bone that `matches` it; those that find none are returned.
    std::vector<Ref<multiplayer::ReplicaTransform>> Follow(
        const std::vector<Ref<Object>>& transformReferences,
        const std::function<bool(const std::string& bone, const std::string& replica)>& matches);
    /// Where the owner leaves the replica's root, which nobody sees.
    void MoveAside();

    void OnDestroyed() override { resizeHead_.Clear(); }

private:
    struct HeadSize {
        float scale;
        Seconds duration;
    };
    static constexpr HeadSize ReducedHead{0.3f, 1s};
    static constexpr HeadSize RestoredHead{1, 200ms};

    /// The owner's body shows it already.
    void ResizeHead(HeadSize size);

    CompositeDisposable resizeHead_;
};

/// An ordinary passenger: the owner sends the ids of his parts, and every other peer dresses a bare body in them, part
/// by part.
class PassengerReplica final : public PassengerReplicaBase {
public:
    static constexpr auto PauseAfterPart = 500ms;

    CharacterParts parts;

    net::Networked<waves::NetworkPassengerData> Data{*this};

    /// On the owner, right after the spawn.
    void SetUp(const waves::PassengerData& data, const std::vector<Ref<Object>>& transformReferences);
    /// Dressed as far as it goes.
    bool IsDressed() const { return isDressed_; }

private:
    void Spawned() override;
    void OnDestroyed() override;
    Task<> Dress(waves::PassengerLook look);

    CompositeDisposable dressing_;
    bool isDressed_ = false;
};

/// A special character: the owner sends which one he is, and every other peer borrows the meshes of his body template.
class EccentricPassengerReplica final : public PassengerReplicaBase {
public:
    /// Its parent is the root of the replica's skeleton.
    Ref<Object> hipsTransform;

    net::Networked<waves::NetworkEccentricPassengerData> Data{*this};

    /// On the owner, right after the spawn.
    void SetUp(const waves::PassengerData& data, const std::vector<Ref<Object>>& transformReferences);
    /// Its meshes have come.
    bool IsDressed() const { return isDressed_; }
    void Despawn() override;

    /// Moves a mesh onto another skeleton of the same bones.
    static void RetargetSkinnedMeshRenderer(SkinnedMeshRenderer& mesh, Object& newSkeletonRoot);

private:
    void Spawned() override;
    void OnDestroyed() override;
    Task<> Dress(waves::ThemePtr theme);

    std::vector<foundation::RefCountedAsset<ObjectTemplate>> assets_;
    CompositeDisposable dressing_;
    bool isDressed_ = false;
};

/// Shows a body to the other players of a match: it spawns the body's replica as he is dressed, repeats his head's
/// shrinking on it and takes it away with him.
class PassengerReplicaSpawner final : public Component {
public:
    Ref<PassengerViewGeneration> body;
    /// The bones that the replica's follow.
    std::vector<Ref<Object>> transformReferences;
    std::string replicaPrefab;
    std::string eccentricReplicaPrefab;

    /// Null outside a match and before the spawn.
    IPassengerReplica* GetReplica() const;

private:
    void OnCreated() override;
    void Spawn();
    void DisposeReplica();

    Ref<PassengerReplicaBase> replica_;
    CompositeDisposable waiting_;
};

}  // namespace velmora::passengers
