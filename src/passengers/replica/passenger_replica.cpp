/*
 * Gives a passenger in a match a networked double on the other players' machines. On the owner's
 * side the spawner picks the ordinary or the special replica, and SetUp writes a small record and
 * ties the replica's transforms to the body's bones. On the others, Spawned turns the record back
 * into a look or theme, loads the voice and dresses the replica from local assets. Voice lines
 * travel as remote calls that their sender ignores. Dressing is a task, and is stopped before what
 * it uses is torn down.
 */
#include "passengers/replica/passenger_replica.h"

#include "app_services/api/analytics.h"
#include "app_services/api/event_categories.h"
#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "engine/net/network_runner.h"
#include "foundation/tween/rx_tween.h"
#include "items/api/passenger_item.h"
#include "multiplayer/api/match_provider.h"
#include "passengers/api/eccentric_passengers.h"
#include "passengers/api/passenger_events.h"
#include "passengers/body/passenger_body.h"
#include "round/api/progression.h"
#include "waves/looks/female_shape.h"

namespace velmora::passengers {
namespace {

using waves::BodyPart;

// PassengerReplica::Dress goes through this list alone, so a part missing from it would not show
// on a replica even if the look had it.
constexpr std::array DressingOrder{BodyPart::Beard, BodyPart::Hair,     BodyPart::Eyebrows,
                                   BodyPart::Torso, BodyPart::Pants,    BodyPart::Shoes,
                                   BodyPart::Head,  BodyPart::LeftHand, BodyPart::RightHand};

/// The body's bone, or the name that another naming scheme gives it, with dots for underscores.
bool IsSameBone(const std::string& bone, const std::string& replica) {
    if (bone == replica) return true;
    // The replacement works one way: a body's Arm_L matches a replica's Arm_L or Arm.L, but a
    // body's Arm.L does not match a replica's Arm_L.
    std::string dotted = bone;
    std::ranges::replace(dotted, '_', '.');
    return dotted == replica;
}

}  // namespace

// Voice.

void PassengerVoiceReplica::SetUp(VoiceCatalogues catalogues) {
    // Copied before the next line moves the catalogues away, because FullMoment needs the moments
    // later.
    catalogues_ = catalogues;
    player_ = std::make_unique<LocalVoiceAssetPlayer>(std::move(catalogues), audioSource);
}

void PassengerVoiceReplica::ReproduceMoment(const std::string& characterId, const std::string& mood,
                                            const std::string& moment, bool isUnique) {
    // A remote call needs a spawned object, so a line spoken before or after that is not sent.
    if (IsSpawned()) RPC_ReproduceMoment(characterId, mood, moment, isUnique);
}

void PassengerVoiceReplica::ReproduceItem(const std::string& characterId, const std::string& mood,
                                          const std::string& item, bool isUnique) {
    if (IsSpawned()) RPC_ReproduceItem(characterId, mood, item, isUnique);
}

void PassengerVoiceReplica::Clear() {
    // The player is made in SetUp, which Spawned calls on the receiving machines only; on the
    // owner's side there is none.
    if (player_) player_->Clear();
}

// Restores a moment's name that was cut to SubjectCapacity characters on its way. The first
// catalogue subject that cuts to the same text is taken, so moments have to differ within that
// length. If the capacity were 8, BoardingPass would arrive as Boarding and be found again.
// Without a match the text is returned as received.
std::string PassengerVoiceReplica::FullMoment(const VoiceCatalogue* moments, const std::string& received) {
    // A text shorter than the capacity cannot have been cut. The length is taken from the decoded
    // text, as bytes would overcount letters outside ASCII.
    if (!moments || text::Decode(received).size() < SubjectCapacity) return received;
    for (const VoiceSetUp& voice : moments->Voices()) {
        if (text::Truncate(voice.subject, SubjectCapacity) == received) return voice.subject;
    }
    return received;
}

void PassengerVoiceReplica::OnReproduce(const CharacterId& characterId, const Mood& mood, const Subject& subject,
                                        bool isUnique, net::PlayerId sender, bool isMoment) {
    // Its sender's own body has said it.
    if (sender == Runner().LocalPlayer() || !player_) return;
    if (isMoment) {
        player_->ReproduceMoment(characterId.Value(), mood.Value(),
                                 FullMoment(catalogues_.moments.get(), subject.Value()), isUnique);
    } else {
        player_->ReproduceItem(characterId.Value(), mood.Value(), subject.Value(), isUnique);
    }
}

// Both replicas.

void ReplicaSkeleton::LateUpdate() {
    // Copied every frame in the late step, after the ordinary updates, so that the bones end the
    // frame in the poses of their tracks.
    for (const auto& [bone, track] : bones) bone->SetPose(track->GetPose());
}

void PassengerReplicaBase::Despawn() {
    // Does nothing for a replica that is not spawned, so a repeated call has no effect.
    if (IsSpawned()) Runner().Despawn(GetNetworkObject());
}

// Pairs each replica transform with the first bone whose name the given matcher accepts, passing
// over empty references. Transforms without a bone are not initialised but returned, so that the
// caller can report them by name.
std::vector<Ref<multiplayer::ReplicaTransform>> PassengerReplicaBase::Follow(
    const std::vector<Ref<Object>>& transformReferences,
    const std::function<bool(const std::string&, const std::string&)>& matches) {
    std::vector<Ref<multiplayer::ReplicaTransform>> missing;
    for (const auto& replicaTransform : replicaTransforms) {
        const auto target = std::ranges::find_if(transformReferences, [&](const Ref<Object>& bone) {
            return bone && matches(bone->Name(), replicaTransform->GetName());
        });
        if (target == transformReferences.end()) {
            missing.push_back(replicaTransform);
        } else {
            replicaTransform->Init(*target);
        }
    }
    return missing;
}

void PassengerReplicaBase::MoveAside() {
    Object& root = GetNetworkObject().GetObject();
    // Moves the whole networked object along negative x from where it was spawned: with an offset
    // of 2, an x of 5 becomes 3. Each call shifts it further, so a SetUp calls it just once.
    root.SetPosition(root.Position() - Vec3(SpawnOffset, 0, 0));
}

void PassengerReplicaBase::ResizeHead(HeadSize size) {
    // The owner watches the real head change, and a replica without a head transform has nothing
    // to scale.
    if (HasStateAuthority() || !headTransform) return;
    // Ends a running tween, or two would write the same scale. The new one starts from the scale
    // reached: a shrink broken off at 0.8 grows back from 0.8.
    resizeHead_.Clear();
    foundation::RxTween::Make(headTransform->LocalScale().x, size.scale, size.duration, foundation::easing::InCubic)
        .Subscribe(resizeHead_, [this](float scale) { headTransform->SetLocalScale(scale); });
}

// An ordinary passenger.

void PassengerReplica::SetUp(const waves::PassengerData& data, const std::vector<Ref<Object>>& transformReferences) {
    // The receiving machines rebuild the passenger from this record in Spawned, so it has to hold
    // all that his look needs.
    Data.Set(waves::NetworkPassengerData::From(data));
    // A transform without a bone is reported and left alone, and the others still follow the body.
    for (const auto& idle : Follow(transformReferences, IsSameBone)) {
        app_services::TagEvent(app_services::EventCategories::Technical, "missing_replica_transform",
                               {{"id", data.id},
                                {"eccentric_id", data.eccentricId},
                                {"body", EnumName(data.body)},
                                {"passenger_view_generation_prefab", data.theme->passengerViewGenerationBlueprint},
                                {"is_fixed", data.theme->isFixed}});
        Log::Warning("The replica's {} follows no bone of the body", idle->GetName());
    }
    MoveAside();
}

void PassengerReplica::Spawned() {
    if (HasStateAuthority()) return;
    // A record that names what this build lacks leaves him bare; the warning says why.
    const auto look = Data.Get().ToLook(*waves::CharacterProvider::CharacterThemeRepository());
    // Cleared before the look is checked, so that an unreadable record leaves no parts showing
    // either.
    parts.Clear();
    if (!look) return;
    // Comes before the dressing, which takes a while, so that he can already be heard while parts
    // are still missing.
    voice->SetUp(VoiceCatalogues::Load(look->theme->itemVoice, look->theme->momentVoice));
    parts.SetSkin(*look);
    Dress(*look).Start(dressing_);
}

Task<> PassengerReplica::Dress(waves::PassengerLook look) {
    for (const BodyPart part : DressingOrder) {
        const auto pointer = look.parts.find(part);
        if (pointer == look.parts.end()) continue;
        co_await parts.Show(pointer->second);
        // The shape is applied to the head just shown, without waiting for the hands that follow.
        if (part == BodyPart::Head) parts.ShapeHead(look.IsMale());
        // Only a part that was shown is followed by a pause: a look with four parts waits four
        // times, the last time before isDressed_ turns true.
        co_await rx::Timer(PauseAfterPart);
    }
    isDressed_ = true;
}

void PassengerReplica::OnDestroyed() {
    // The task is stopped before the parts are cleared, or it could go on to show further parts on
    // a replica that is being torn down.
    dressing_.Clear();
    parts.Clear();
    PassengerReplicaBase::OnDestroyed();
}

// A special character.

void EccentricPassengerReplica::SetUp(const waves::PassengerData& data,
                                      const std::vector<Ref<Object>>& transformReferences) {
    // A character with a record of his own is sent that way. Others are sent as their index in the
    // progression list, sought by eccentric id if they have one and by theme name if not. The
    // index means the same character only while that list has the same order on all machines.
    if (const auto numbered = waves::NetworkEccentricPassengerData::From(data)) {
        Data.Set(*numbered);
    } else {
        const auto progression = round::WavesProgressionProvider::ProgressionListConfigRepository();
        const int index = progression->IndexOf(data.IsEccentric() ? data.eccentricId : data.theme->name);
        if (index < 0) Log::Warning("{} is neither a special character nor a progression one", data.theme->name);
        Data.Set(waves::NetworkEccentricPassengerData::FromForProgressive(index));
    }
    // Names must be equal here; the dotted spelling that ordinary replicas accept does not count.
    for (const auto& idle : Follow(transformReferences, std::equal_to<>())) {
        Log::Error("The replica's {} follows no bone of {}'s body", idle->GetName(), data.theme->name);
    }
    MoveAside();
}

void EccentricPassengerReplica::Spawned() {
    if (HasStateAuthority()) return;
    assets_.clear();
    const auto theme = Data.Get().ToTheme(*PassengerProvider::EccentricPassengerRepository(),
                                          *round::WavesProgressionProvider::ProgressionListConfigRepository());
    // A record that leads to no theme leaves the replica without voice and clothes.
    if (!theme) return;
    voice->SetUp(VoiceCatalogues::Load(theme->itemVoice, theme->momentVoice));
    Dress(theme).Start(dressing_);
}

Task<> EccentricPassengerReplica::Dress(waves::ThemePtr theme) {
    // Declared outside the try, so that the holder is destroyed after a failure as well.
    Ref<Object> unpacking;
    try {
        auto blueprint = co_await foundation::RefCountAssetLoader::LoadAssetAsyncRefCounted<ObjectTemplate>(
            theme->passengerViewGenerationBlueprint);
        if (!blueprint) throw AssetException("There is no body " + theme->passengerViewGenerationBlueprint);
        // The meshes moved to the replica still draw on the blueprint's assets, so the reference
        // is held until the replica is despawned or destroyed.
        assets_.push_back(blueprint);

        // Unpacked where nothing of it runs: only its meshes are wanted.
        unpacking = GetObject().AddChild("Unpacking").SetActive(false);
        Object& instance = blueprint->Asset()->Instantiate(unpacking);
        const auto controller = instance.GetInChildren<Animator>(Inactive::Include);
        // The parent of the hips serves as the skeleton's root, so hipsTransform must not be the
        // topmost object.
        Object& skeleton = *hipsTransform->Parent();
        for (const auto& mesh : (controller ? controller->GetObject() : instance)
                                    .GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
            // Nothing under the switched-off holder is active in effect, so the mesh's own flag is
            // read: it tells which meshes the blueprint itself has switched off.
            if (!mesh->GetObject().IsActiveSelf()) continue;
            RetargetSkinnedMeshRenderer(*mesh, skeleton);
            // Only a character who is always a man keeps the male head.
            if (mesh->GetObject().Name().starts_with("Head") && mesh->HasBlendShape(waves::FemaleShapeBlendShapeName)) {
                // A maleChance of 100 gives weight 0, while 99 or 50 gives the full female shape.
                // The weight is written either way, so the blueprint's own setting does not
                // matter.
                mesh->SetBlendShapeWeight(waves::FemaleShapeBlendShapeName,
                                          theme->maleChance < 100 ? SkinnedMeshRenderer::FullWeight : 0);
            }
            mesh->GetObject().SetActive(true);
        }
        isDressed_ = true;
    } catch (...) {
        // The failure ends here: the replica stays spawned, with isDressed_ still false.
        const Error error = Error::Current();
        Log::Error("The special passenger's replica could not be dressed: {}", error.Message());
    }
    if (unpacking) unpacking->Destroy();
}

// Takes the mesh out of the unpacked body, so that it outlives the holder, and binds it to the
// replica's skeleton, whose bones follow the network.
void EccentricPassengerReplica::RetargetSkinnedMeshRenderer(SkinnedMeshRenderer& mesh, Object& newSkeletonRoot) {
    mesh.GetObject().SetParent(newSkeletonRoot, false);
    mesh.SetSkeleton(newSkeletonRoot);
}

void EccentricPassengerReplica::Despawn() {
    assets_.clear();
    PassengerReplicaBase::Despawn();
}

void EccentricPassengerReplica::OnDestroyed() {
    // Dressing stops first, or it could add a blueprint to assets_ after the list has been
    // cleared.
    dressing_.Clear();
    assets_.clear();
    PassengerReplicaBase::OnDestroyed();
}

// The body's side.

IPassengerReplica* PassengerReplicaSpawner::GetReplica() const { return replica_.Get(); }

void PassengerReplicaSpawner::OnCreated() {
    body->OnReplicaWanted().Subscribe(*this, [this] {
        // The body serves one passenger after another, so an earlier replica goes before the next
        // is asked for.
        DisposeReplica();
        // Tied to waiting_, so that a disposal in the meantime cancels the spawn and no replica
        // appears for a passenger who has left.
        multiplayer::MultiplayerMatchProvider::GetExecuteOnMultiplayer()->Execute(waiting_, [this] { Spawn(); });
    });
    body->OnReplicaDisposed().Subscribe(*this, [this] { DisposeReplica(); });
    body->head->OnResize().Subscribe(*this, [this](bool reduced) {
        // The subscription lasts longer than a single replica, so the head may change size while
        // there is none.
        if (!replica_) return;
        reduced ? replica_->ReduceHeadSize() : replica_->RestoreHeadSize();
    });
}

void PassengerReplicaSpawner::Spawn() {
    const auto& passenger = *body->PassengerData();
    // Decides both the prefab and the class fetched from it, so eccentricReplicaPrefab must carry
    // an EccentricPassengerReplica and replicaPrefab a PassengerReplica.
    const bool isFixed = passenger.theme->isFixed;
    const Ref spawned =
        multiplayer::SpawnReplica(*this, isFixed ? eccentricReplicaPrefab : replicaPrefab, body->GetObject().GetPose());
    // Without a replica the body keeps its own voice alone, and its items are not set up for the
    // match.
    if (!spawned) return;

    if (isFixed) {
        const Ref eccentric = spawned->Get<EccentricPassengerReplica>();
        eccentric->SetUp(passenger, transformReferences);
        replica_ = eccentric;
    } else {
        const Ref generated = spawned->Get<PassengerReplica>();
        generated->SetUp(passenger, transformReferences);
        replica_ = generated;
    }
    // Has to be set before the loop below, which hands this id to each worn item.
    body->replicaOwnerId = replica_->ObjectId();
    // What he carries hangs from his replica on the others' machines.
    for (const auto& worn : body->GetObject().GetAllInChildren<items::PassengerWearableItem>(Inactive::Include)) {
        worn->InitMultiplayer(body->replicaOwnerId);
    }
    // From here on the body's voice also has the replica's as a second player, which sends the
    // lines to the others.
    body->passengerVoiceView->SetUpOtherAssetPlayer(Ref<IVoiceAssetPlayer>(replica_->voice));
}

void PassengerReplicaSpawner::DisposeReplica() {
    waiting_.Clear();
    // The member is emptied before Despawn runs, so whatever that sets off finds no replica here.
    if (const auto replica = std::exchange(replica_, nullptr)) replica->Despawn();
    if (body) body->replicaOwnerId = 0;
}

}  // namespace velmora::passengers
