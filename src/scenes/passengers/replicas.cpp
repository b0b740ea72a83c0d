#include "engine/net/network_transform.h"
#include "engine/render/model.h"
#include "foundation/audio/sounds.h"
#include "items/replica/passenger_item_replica.h"
#include "passengers/body/passenger_body.h"
#include "passengers/dog/dog_view.h"
#include "passengers/replica/booth_replicas.h"
#include "passengers/replica/passenger_replica.h"
#include "scenes/passengers/pieces.h"
#include "scenes/people/figure.h"

namespace velmora::scenes {
namespace {

using namespace passengers;
using multiplayer::ReplicaTransform;

/// The bones that travel, parents first. The brows ride on the head.
constexpr std::array TrackedBones{
    "Hips",         "Spine",     "Chest",     "Head",     "LeftUpperArm", "LeftForearm", "LeftHand",  "RightUpperArm",
    "RightForearm", "RightHand", "LeftThigh", "LeftShin", "LeftFoot",     "RightThigh",  "RightShin", "RightFoot"};

/// A networked copy of each tracked bone, which the owner moves and the others' skeletons follow. The copies are
/// apart from the skeleton, so that the head's size on the others' machines stays theirs to tween.
void AddTracks(PassengerReplicaBase& replica, const Figure& figure) {
    auto& tracks = replica.GetObject().AddChild("Tracks");
    auto& skeleton = figure.root->Add<ReplicaSkeleton>();
    for (const char* name : TrackedBones) {
        auto& track = tracks.AddChild(name);
        track.Add<net::NetworkTransform>();
        replica.replicaTransforms.emplace_back(track.Add<ReplicaTransform>());
        skeleton.bones.push_back({figure.root->Find(name), track});
    }
}

/// Where the copies of what he wears hang: where his own things sit on the real body.
void AddWornItemsPoint(const Figure& figure) {
    if (figure.wearables) figure.wearables->AddChild(std::string(items::PassengerItemReplica::HeadTransformName));
}

void AddVoice(PassengerReplicaBase& replica, const Figure& figure) {
    auto& mouth = *figure.head->Find("Mouth");
    replica.voice = mouth.Add<PassengerVoiceReplica>();
    replica.voice->audioSource = foundation::AddSoundSource(mouth);
}

/// A bare body, which the others dress in the owner's parts.
void BuildPassengerReplica(Object& root) {
    root.Add<net::NetworkObject>();
    root.Add<net::NetworkTransform>();
    const Figure figure = AddBareFigure(root);
    auto& replica = root.Add<PassengerReplica>();
    replica.parts.renderers = figure.parts;
    for (const auto& [part, renderer] : figure.parts) replica.parts.skinMeshes.emplace_back(renderer);
    replica.headTransform = figure.head;
    AddTracks(replica, figure);
    AddVoice(replica, figure);
    AddWornItemsPoint(figure);
}

/// A skeleton alone, onto which the others move the meshes of the character's own body.
void BuildEccentricPassengerReplica(Object& root) {
    root.Add<net::NetworkObject>();
    root.Add<net::NetworkTransform>();
    const Figure figure = AddBareFigure(root);
    for (const auto& [part, renderer] : figure.parts) renderer->GetObject().SetActive(false);
    auto& replica = root.Add<EccentricPassengerReplica>();
    replica.headTransform = figure.head;
    replica.hipsTransform = figure.root->Find("Hips");
    AddTracks(replica, figure);
    AddVoice(replica, figure);
    AddWornItemsPoint(figure);
    AddCarryingKnot(root);
}

/// The closed booklet, where the owner's hands hold his.
void BuildPassportReplica(Object& root) {
    root.Add<net::NetworkObject>();
    auto& replica = root.Add<PassportReplica>();
    auto& cover = root.AddChild("Cover");
    cover.Add<net::NetworkTransform>();
    replica.leftCoverTransform = cover.Add<ReplicaTransform>();
    replica.visuals = {cover.AddChild("Booklet").With(Model("things/passport"))};
}

void BuildDogReplica(Object& root) {
    root.Add<net::NetworkObject>();
    root.Add<net::NetworkTransform>();
    auto& replica = root.Add<DogReplica>();
    auto& visual = root.AddChild("Visual").With(Model("dog"));
    replica.visual = visual;
    replica.networkAnimator = root.Add<net::NetworkAnimator>();
    replica.networkAnimator->animator = visual.Add<Animator>("dog");
    AddDogVoice(visual, replica.networkAnimator->OnTrigger());
}

}  // namespace

void AddPassengerReplicaSpawner(PassengerViewGeneration& body, const Figure& figure) {
    auto& spawner = body.GetObject().Add<PassengerReplicaSpawner>();
    spawner.body = body;
    for (const char* name : TrackedBones) spawner.transformReferences.emplace_back(figure.root->Find(name));
    spawner.replicaPrefab = "replicas/passenger";
    spawner.eccentricReplicaPrefab = "replicas/eccentric_passenger";
}

void AddPassportReplicaSpawner(Object& passport) {
    auto& spawner = passport.Add<PassportReplicaSpawner>();
    spawner.replicaPrefab = "replicas/passport";
    spawner.leftCoverTransform = passport;
}

void AddDogMultiplayerView(DogView& dog, int slot) {
    auto& view = dog.GetObject().Add<DogMultiplayerView>();
    view.slot = slot;
    view.replicaPrefab = "replicas/dog";
    view.dogView = dog;
}

void RegisterPassengerReplicas() {
    Assets::RegisterTemplate("replicas/passenger", BuildPassengerReplica);
    Assets::RegisterTemplate("replicas/eccentric_passenger", BuildEccentricPassengerReplica);
    Assets::RegisterTemplate("replicas/passport", BuildPassportReplica);
    Assets::RegisterTemplate("replicas/dog", BuildDogReplica);
}

}  // namespace velmora::scenes
