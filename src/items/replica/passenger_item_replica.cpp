/*
 * Gives the other peers a copy of an item that a player handles. A spawner on the owner's peer
 * creates the copy, hands it the item's id and the object to follow, and can link the item's
 * controllers to it. On the other peers the copy looks the id up in the catalogue, takes the
 * item's model, hangs on its wearer if it has one, and passes the record to its behaviours. Those
 * rebuild sounds and particles from a cached sample of the item's template. While a copy is worn
 * its place comes from its parent, and Detach returns it to replicated poses.
 */
#include "items/replica/passenger_item_replica.h"

#include "engine/assets/assets.h"
#include "engine/interaction/hand.h"
#include "engine/net/network_runner.h"
#include "engine/net/network_transform.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "foundation/audio/sounds.h"
#include "items/api/passenger_items.h"
#include "items/effects/particle_effects.h"
#include "multiplayer/api/match_provider.h"
#include "multiplayer/api/replicas.h"

namespace velmora::items {
namespace {

// Does nothing when either side is missing, so callers can pass a component lookup or an unset
// optional controller unchecked.
void Attach(const Ref<MultiplayerItemController>& copy, const Ref<AbstractItemController>& controller) {
    if (copy && controller) copy->AddItemController(*controller);
}

/// One particle system of an item's jet, where it sits on the item.
struct Jet {
    Pose pose;
    ParticleSettings settings;
};

/// A burst of particles that the item plays on a cue of its controller.
struct Burst {
    // The class of the item's reaction component, compared with a behaviour's Cue() to choose the
    // bursts it copies.
    std::type_index cue;
    Seconds delay;
    Jet particles;
};

/// The same effect, as large and as fast as a thing of that many times the size would give off.
ParticleSettings Grown(ParticleSettings settings, float factor) {
    // Lengths, speeds and gravity grow by the same factor, so the motion keeps its timing and only
    // gets larger: with factor 4 a radius of 0.5 becomes 2 and a speed range of 1 to 2 becomes 4
    // to 8. The settings came in by value, so the template's own stay as they were.
    const auto grow = [factor](Between& range) { range = {range.low * factor, range.high * factor}; };
    settings.radius *= factor;
    grow(settings.speed);
    grow(settings.size);
    settings.gravity *= factor;
    return settings;
}

// A sound reduced to its key and timing, so that it can outlive the sampled item and be made again
// on a copy by SequenceOf.
struct SoundStep {
    std::string key;
    std::chrono::milliseconds length;
    bool doNotInterrupt = false;
};

/// The grab, trigger, release-trigger and release sounds.
using ItemSounds = std::array<std::vector<SoundStep>, 4>;

/// What a copy takes from its item's template.
struct ItemSample {
    std::vector<Jet> jets;
    std::vector<Burst> bursts;
    ItemSounds sounds;
    /// Where a carried thing hangs on its carrier; empty for the head.
    std::string attachmentParentName;
    // Used only together with a parent name; on the head the defaults of ChangeParent apply.
    Pose attachment;
};

std::vector<SoundStep> StepsOf(const foundation::SoundSequence& sequence) {
    std::vector<SoundStep> steps;
    for (const auto& step : sequence) {
        // A step without a sound is dropped whole, together with its length.
        if (step.audioResource && step.audioResource->audioResource)
            steps.push_back({step.audioResource->audioResource->name, step.lenghtInMilliSeconds, step.doNotInterrupt});
    }
    return steps;
}

foundation::SoundSequence SequenceOf(Object& parent, const std::vector<SoundStep>& steps) {
    foundation::SoundSequence sequence;
    for (const auto& step : steps) {
        sequence.push_back({foundation::AddSound(parent, step.key), step.length, step.doNotInterrupt});
    }
    return sequence;
}

/// The item's template is the only description of its jet and its sounds: a sample of it, never switched on, shows
/// them. Each kind of item is looked at once, since a match copies the same kinds again and again.
const ItemSample& SampleOf(const PassengerItemData& data) {
    // A std::map does not move its entries when others are added, so the returned reference stays
    // valid for callers. The key is the item's id: a later record with the same id gets the sample
    // taken from the first.
    static std::map<int, ItemSample> known;
    const auto [found, isNew] = known.try_emplace(data.GetId());
    if (!isNew) return found->second;

    // The holder is switched off before the item is put under it, so the item never becomes
    // active. This is also why the searches below have to include inactive parts.
    auto& holder = Object::Create("Item sample").SetActive(false);
    Object& item = data.GetPrefab().Instantiate(holder);
    ItemSample& sample = found->second;
    const auto jetOf = [&item](const ParticleSystem& system) {
        const Object& source = system.GetObject();
        // An effect held in miniature is stored at full size, as the copy does not shrink it: a
        // share of 0.25 gives a factor of 1 / 0.25 = 4.
        const auto miniature = source.Get<HeldInMiniature>();
        // The conjugate of a unit quaternion is its inverse, so this gives the rotation relative
        // to the item: an item turned by 90 degrees and a system turned by 120 about the same axis
        // give 30.
        return Jet{{item.ToLocal(source.Position()), glm::conjugate(item.Rotation()) * source.Rotation()},
                   miniature ? Grown(system.settings, 1 / miniature->share) : system.settings};
    };
    if (const auto marker = item.GetInChildren<ParticlesEffectsMarker>(Inactive::Include)) {
        for (const auto& system : marker->particles) {
            if (system) sample.jets.push_back(jetOf(*system));
        }
    }
    for (const auto& each : item.GetAllInChildren<ItemPlayParticle>(Inactive::Include)) {
        // typeid on a reference to a polymorphic object names its actual class, so the reactions
        // can be told apart although they are all found as ItemPlayParticle.
        const ItemPlayParticle& reaction = *each;
        if (reaction.particle)
            sample.bursts.push_back({typeid(reaction), reaction.delayInSeconds, jetOf(*reaction.particle)});
    }
    if (const auto sounds = item.GetInChildren<foundation::XRInteractableAudioView>(Inactive::Include)) {
        // PassengerItemReplicaAudioBehaviour reads these four lists by index, 0 to 3, so the order
        // here and there must stay the same.
        sample.sounds = {StepsOf(sounds->onGrabList), StepsOf(sounds->onTriggerList),
                         StepsOf(sounds->onReleaseTriggerList), StepsOf(sounds->onReleaseList)};
    }
    if (const auto carried = item.GetInChildren<PassengerCaringObjectView>(Inactive::Include)) {
        sample.attachmentParentName = carried->attachmentParentName;
        sample.attachment = {carried->defaultPosition, carried->defaultRotation};
    }
    holder.Destroy();
    return sample;
}

}  // namespace

void PassengerItemReplicaAudioBehaviour::InitAsClientFrom(const PassengerItemData& data) {
    const ItemSounds& sounds = SampleOf(data).sounds;
    // An item whose four lists are all empty gets no audio view.
    if (std::ranges::all_of(sounds, &std::vector<SoundStep>::empty)) return;
    auto& holder = GetObject().AddChild("Item sounds");
    auto& view = holder.Add<MultiplayerPropagatorAudioView>();
    view.onGrabList = SequenceOf(holder, sounds[0]);
    view.onTriggerList = SequenceOf(holder, sounds[1]);
    view.onReleaseTriggerList = SequenceOf(holder, sounds[2]);
    view.onReleaseList = SequenceOf(holder, sounds[3]);
    // Comes last, so that the lists are filled before the view reacts to the controller.
    view.FollowController(*controller);
}

void PassengerItemReplicaParticlesBehaviour::InitAsClientFrom(const PassengerItemData& data) {
    for (const Jet& each : SampleOf(data).jets) {
        auto& jet =
            visualTransform->AddChild("Jet", each.pose.position, each.pose.rotation).Add<ParticleSystem>(each.settings);
        // Playing is left to Restart, which runs when the controller is activated, rather than to
        // the object being enabled.
        jet.settings.playsWhenEnabled = false;
        particles_.emplace_back(jet);
    }
}

void PassengerItemReplicaParticlesBehaviour::OnEnabled() {
    controller->Activated().Changes().Subscribe(following_, [this](bool isOn) { isOn ? Restart() : StopEmitting(); });
    // Letting go stops the jet by itself, whether or not the controller also reports that it is no
    // longer activated.
    controller->Selected().Changes().Where([](bool held) { return !held; }).Subscribe(following_, [this] {
        StopEmitting();
    });
}

void PassengerItemReplicaParticlesBehaviour::Restart() const {
    for (const auto& system : particles_) {
        if (!system) continue;
        // StopEmitting leaves emission off, so without this a second use would play and give off
        // nothing.
        system->emissionEnabled = true;
        system->Play();
    }
}

// What is in the air fades on.
void PassengerItemReplicaParticlesBehaviour::StopEmitting() const {
    for (const auto& system : particles_) {
        if (system) system->emissionEnabled = false;
    }
}

void PassengerItemReplicaPlayParticleBehaviour::InitAsClientFrom(const PassengerItemData& data) {
    for (const Burst& burst : SampleOf(data).bursts) {
        // The class has to match exactly: a reaction derived from the cue's class is passed over
        // as well.
        if (burst.cue != Cue()) continue;
        auto& copy = visualTransform->AddChild("Burst");
        auto& reaction = AddReaction(copy);
        reaction.delayInSeconds = burst.delay;
        const Pose& pose = burst.particles.pose;
        reaction.particle =
            copy.AddChild("Particles", pose.position, pose.rotation).Add<ParticleSystem>(burst.particles.settings);
        // The delay and the particles are in place before the controller is linked, so the first
        // cue finds the reaction complete.
        reaction.AddItemController(*controller);
    }
}

void PassengerItemReplicaConsumableBehaviour::InitAsClientFrom(const PassengerItemData& data) {
    if (consumableReplica) consumableReplica->InitAsClientFrom(data.GetPrefab());
}

void PassengerItemReplica::SetUp(int itemId, Object& target) {
    target_ = target;
    ItemId.Set(itemId);
    // Its owner sees the real item.
    meshFilter->SetActive(false);
}

// Only networked values change here. InitParent does the hanging on the peers without authority,
// while on the owner WithParent stops LateUpdate from moving the copy after the item.
void PassengerItemReplica::SetParent(net::NetworkId replicaOwnerId) {
    ParentOwner.Set(replicaOwnerId);
    WithParent.Set(true);
}

void PassengerItemReplica::ChangeParent(const Ref<Object>& parent, Vec3 localPosition, Quat localRotation) {
    if (!parent) return;
    GetObject().SetParent(parent, false);
    GetObject().SetLocalPose({localPosition, localRotation});
}

void PassengerItemReplica::Spawned() {
    if (!HasStateAuthority()) InitAsClient();
}

void PassengerItemReplica::LateUpdate() {
    if (!IsSpawned()) return;
    if (HasStateAuthority() && !WithParent.Get() && target_) GetObject().SetPose(ShownPose(*target_));
    // The callback is swapped for an empty one before it runs, so it runs once, and a callback set
    // meanwhile is kept for the next frame. As the member always holds a callable, no check is
    // needed.
    std::exchange(onObjectValidCallback_, [] {})();
}

void PassengerItemReplica::InitAsClient() {
    const int itemId = ItemId.Get();
    PassengerItemsProvider::PassengerItemsRepository()->GetPassengerItemById(itemId).ToObservable().Subscribe(
        *this, [this](const ItemPtr& data) { InitAsClientFrom(data); },
        [itemId](const Error&) { Log::Warning("A peer's item {} is not in the catalogue, and is not shown", itemId); });
    // Its place is its parent's.
    if (WithParent.Get()) SetPoseReplicated(false);
}

void PassengerItemReplica::InitAsClientFrom(const ItemPtr& data) {
    // The record is read a frame later, and the copy may have gone with its object or its session by then.
    if (!IsSpawned()) return;
    // Until this is set, a change of ParentOwner does nothing; the InitParent call below then uses
    // whatever wearer is current.
    data_ = data;
    // A copy whose template shows the item already keeps its own look.
    if (!meshFilter->Get<Renderer>()) meshFilter->With(Model(data->GetEntry()->AssetKey()));
    InitParent(*data);
    for (const auto& behaviour : PassengerItemReplicaBehaviours) {
        if (behaviour) behaviour->InitAsClientFrom(*data);
    }
}

void PassengerItemReplica::InitParent(const PassengerItemData& data) {
    // ParentOwner may change while an earlier wearer is still awaited. Dropping that wait first
    // keeps the copy from being hung on the old one when it appears.
    awaitingWearer_.Clear();
    if (HasStateAuthority() || !WithParent.Get()) return;
    const net::NetworkId wearer = ParentOwner.Get();
    if (const auto owner = Runner().Find(wearer)) return HangOn(owner->GetObject(), data);
    Runner()
        .OnObjectSpawned()
        .Where([wearer](const Ref<net::NetworkObject>& spawned) { return spawned->Id() == wearer; })
        .Take(1)
        .Subscribe(awaitingWearer_, [this](const Ref<net::NetworkObject>& owner) {
            // The kept record is used because the reference given to InitParent may no longer be
            // valid when the wearer appears, and Despawned clears the record.
            if (data_) HangOn(owner->GetObject(), *data_);
        });
}

void PassengerItemReplica::HangOn(Object& wearer, const PassengerItemData& data) {
    const ItemSample& sample = SampleOf(data);
    if (sample.attachmentParentName.empty()) return ChangeParent(wearer.Find(HeadTransformName));
    // If the wearer has no object of that name, ChangeParent gets an empty parent and leaves the
    // copy where it is.
    ChangeParent(wearer.Find(sample.attachmentParentName), sample.attachment.position, sample.attachment.rotation);
}

void PassengerItemReplica::Despawned() {
    awaitingWearer_.Clear();
    data_ = nullptr;
}

void PassengerItemReplica::Detach() {
    awaitingWearer_.Clear();
    // With the flag cleared, the owner's LateUpdate starts to follow the real item again.
    if (HasStateAuthority()) WithParent.Set(false);
    GetObject().SetParent(GetObject().SceneRoot());
    // Left to LateUpdate, which on the owner first puts the copy at the item's pose, so
    // replication resumes from there and not from the place on the wearer.
    onObjectValidCallback_ = [this] { SetPoseReplicated(true); };
}

void PassengerItemReplica::SetPoseReplicated(bool replicated) const {
    if (const auto pose = GetObject().Get<net::NetworkTransform>()) pose->SetEnabled(replicated);
}

void PassengerItemBaseReplicaSpawner::Start() {
    multiplayer::MultiplayerMatchProvider::GetExecuteOnMultiplayer()->Execute(*this,
                                                                              [this] { InitializeForMultiplayer(); });
}

Ref<PassengerItemReplica> PassengerItemBaseReplicaSpawner::Spawn() {
    // Despawned with the item, while the session still runs.
    const auto spawned = multiplayer::SpawnReplica(*this, replica);
    if (!spawned) return nullptr;
    instance_ = spawned->Get<PassengerItemReplica>();
    // Runs before the Spawned hook, so a subclass links its controllers to a copy that already has
    // its id and target.
    instance_->SetUp(basePassengerItem->GetId(), *visual);
    Spawned(*instance_);
    return instance_;
}

void ControllablePassengerItemReplicaSpawner::Spawned(PassengerItemReplica& replica) {
    Attach(replica.GetObject().Get<MultiplayerItemController>(), itemController);
}

void ConsumablePassengerItemReplicaSpawner::Spawned(PassengerItemReplica& replica) {
    Attach(replica.GetObject().Get<MultiplayerItemController>(), itemController);
    const auto consumable = replica.GetObject().Get<passengers::ConsumableReplica>();
    if (consumable && consumableTrigger) consumable->SetUp(*consumableTrigger);
}

void MultiControllerPassengerItemReplicaSpawner::Spawned(PassengerItemReplica& replica) {
    const auto copy = replica.GetObject().Get<MultiplayerItemController>();
    for (const auto& controller : itemControllers) Attach(copy, controller);
}

void PassengerWearableItemReplicaSpawner::Detach() {
    if (replica_) replica_->RPC_Detach();
}

// The effect depends on how far the spawner has come. Before InitializeForMultiplayer the id is
// only kept; a worn copy moves to the new wearer; with no copy yet, one is spawned on him. Once a
// copy has been taken from its wearer, isWorn_ is false and replica_ is set, so nothing moves. An
// id of 0 stands for no wearer's copy.
void PassengerWearableItemReplicaSpawner::InitFor(net::NetworkId replicaOwnerId) {
    replicaOwnerId_ = replicaOwnerId;
    if (replicaOwnerId_ == 0) return;
    if (isWorn_ && replica_) return replica_->SetParent(replicaOwnerId_);
    if (initialized_ && !replica_) SpawnOnWearer();
}

void PassengerWearableItemReplicaSpawner::InitializeForMultiplayer() {
    initialized_ = true;
    // Without a copy of its wearer it is seen once it is taken from him.
    basePassengerItem->OnGrabbed().Take(1).Subscribe(*this, [this] {
        // A copy spawned on the wearer has already filled replica_, so taking the item does not
        // make a second one; SpawnOnWearer's own subscription detaches that copy.
        if (!replica_) replica_ = Spawn();
    });
    if (replicaOwnerId_ != 0) SpawnOnWearer();
}

void PassengerWearableItemReplicaSpawner::SpawnOnWearer() {
    replica_ = Spawn();
    if (!replica_) return;
    replica_->SetParent(replicaOwnerId_);
    isWorn_ = true;
    basePassengerItem->OnGrabbed().Take(1).Subscribe(*this, [this] {
        // Cleared before the detach, so that a later InitFor no longer hangs the taken item on a
        // wearer.
        isWorn_ = false;
        Detach();
    });
}

void PassengerWearableItemReplicaSpawner::Spawned(PassengerItemReplica& replica) {
    Attach(replica.GetObject().Get<MultiplayerItemController>(), itemController);
}

}  // namespace velmora::items
