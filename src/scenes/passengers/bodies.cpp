/*
 * Builds the passengers' bodies and registers their builders under asset keys. The traveller, the
 * zombie and the themed characters each start from a Figure, which AddBody turns into a
 * PassengerViewGeneration by fitting head, ragdoll and replica spawner to one view. The zombie and
 * character builders then alter the view that AddBody returns, so their steps must come after it.
 * The photo body skips AddBody and takes over only the figure's parts and the place for wearables.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/audio/sounds.h"
#include "foundation/layers.h"
#include "items/api/passenger_item.h"
#include "items/api/poofables.h"
#include "passengers/body/consumables.h"
#include "passengers/body/passenger_body.h"
#include "passengers/body/ragdoll_hits.h"
#include "passengers/body/small_components.h"
#include "passengers/photo/photo_studio.h"
#include "scenes/items/effects.h"
#include "scenes/items/hiding_places.h"
#include "scenes/passengers/pieces.h"
#include "scenes/people/figure.h"

namespace velmora::scenes {
namespace {

using namespace passengers;
using foundation::AddSound;

// Both lists are filled from the same renderers, one keyed by part, the other a plain row in the
// same order.
CharacterParts PartsOf(const Figure& figure) {
    CharacterParts parts;
    parts.renderers = figure.parts;
    for (const auto& [part, renderer] : figure.parts) parts.skinMeshes.emplace_back(renderer);
    return parts;
}

void AddHead(PassengerViewGeneration& body, const Figure& figure) {
    constexpr Vec3 ShorterNeck{0, -0.01f, 0};
    constexpr float MouthReach = 0.14f;

    body.head = body.GetObject().Add<HeadResizer>();
    body.head->headTransform = figure.head;
    body.head->reduceHeadAudioResource = AddSound(*figure.head, "fx/head_shrink");
    body.head->recoverHeadSizeAudioResource = AddSound(*figure.head, "fx/head_restore");
    body.maleHeadAttachmentPosition = figure.head->LocalPosition();
    // The female place is the head's own, lowered by 0.01: a head at height 0.10 gives 0.10 for a
    // man and 0.09 for a woman.
    body.femaleHeadAttachmentPosition = figure.head->LocalPosition() + ShorterNeck;

    // The head must carry a child named Mouth, on which the eating area, the voice and the lip
    // movement all sit.
    auto& mouth = *figure.head->Find("Mouth");
    mouth.Add<SphereCollider>(MouthReach).AsTrigger();
    mouth.Add<PassengerConsumeArea>();
    body.passengerVoiceView = mouth.Add<PassengerVoiceView>();
    body.passengerVoiceView->audioSource = foundation::AddSoundSource(mouth);

    auto& lips = mouth.Add<VoiceLipSync>();
    // The lips read the very source through which the voice view speaks, so that source has to be
    // set first.
    lips.voice = body.passengerVoiceView->audioSource;
    lips.anim = figure.animator;
    // The lines are recorded loud: any more, and the mouth would gape through every one.
    lips.rangeMultiply = 8;
}

void AddRagdoll(PassengerViewGeneration& body, const Figure& figure) {
    constexpr auto TimeToTopple = 550ms;
    constexpr float CloudSize = 9;

    body.puppet = Puppet::AddToHumanoid(*figure.root, foundation::LayerConstants::Passenger);
    // The muscles are made now, so that MuscleOf can be asked here and in BuildZombie, but the
    // puppet stays disabled until something changes its mode.
    body.puppet->SetMode(PuppetMode::Disabled);
    body.dragRecoverPart = body.puppet->MuscleOf("Hips").body;
    body.poofable = AddPoof(body.GetObject().AddChild("Cloud"), CloudSize);

    auto& thud = AddSound(body.GetObject(), "fx/body_fall");
    // The thud sounds 550 ms after the fall is announced, to give him time to reach the floor.
    body.OnPassengerFall().Delay(TimeToTopple).Subscribe(thud, [&thud] { thud.Reproduce(); });
}

PassengerViewGeneration& AddBody(Object& root, const Figure& figure) {
    auto& body = root.Add<PassengerViewGeneration>();
    body.parts = PartsOf(figure);
    body.animator = figure.animator;
    body.wearableTransformContainer = figure.wearables;
    body.carryItemTransform = figure.carry;
    for (const auto& pocket : figure.pockets) body.passengerItemsScanArea.emplace_back(AddPocket(*pocket));
    AddHead(body, figure);
    AddRagdoll(body, figure);
    AddPassengerReplicaSpawner(body, figure);
    return body;
}

/// A noise that he makes when he first waves.
void AddGreetingSound(const PassengerViewGeneration& body, std::string_view key) {
    auto& cue = body.GetObject().Add<OnPassengerAnimationEvent>();
    cue.audioReference = AddSound(body.GetObject(), key);
    // Events arrive by name, and any but "wave" are passed over. AddBody has set the animator by
    // now.
    body.animator->OnEvent().Subscribe(cue, [&cue](const std::string& event) {
        if (event == "wave") cue.Reproduce();
    });
}

void AddBalloon(Object& root) {
    auto& balloon = Assets::Get<ObjectTemplate>("items/balloon")->Instantiate(AddCarryingKnot(root));
    const auto carried = balloon.Get<items::PassengerCaringObjectView>();
    // The knot's scale of 2 enlarges this offset along with the balloon: 0.1 in the default pose
    // puts it 0.2 away from the knot.
    balloon.SetLocalPose({carried->defaultPosition, carried->defaultRotation});
    root.Add<DisposeEccentricPassengerItems>().passengerItems = {carried->passengerItem};
}

void BuildTraveller(Object& root) { AddBody(root, AddBareFigure(root, figure_controllers::Passenger)); }

/// His forearms come off.
void BuildZombie(Object& root) {
    auto& body = AddBody(root, AddBareFigure(root, figure_controllers::Zombie));
    AddGreetingSound(body, "fx/zombie_groan");
    // The forearms are found through the puppet, which AddRagdoll has made by now, and each
    // disconnects from that same puppet.
    for (const auto* bone : {"LeftForearm", "RightForearm"}) {
        Object& limb = *body.puppet->MuscleOf(bone).object;
        limb.Add<GrabInteractable>().keepsParent = true;
        auto& socket = limb.Add<MuscleDisconnector>();
        socket.puppet = body.puppet;
        socket.disconnectSound = AddSound(limb, "fx/limb_pop");
    }
}

void BuildCharacter(Object& root, const std::string& name) {
    auto& body = AddBody(root, AddCharacter(root, "characters/" + name, figure_controllers::Passenger));
    // He is one piece, which is never swapped.
    body.parts.renderers.clear();
    // The whole theme gets one id: a maleChance of 0.2 already gives "MA", and "FA" needs a chance
    // of zero.
    body.characterId = waves::CharacterThemeConfig::Load(name)->maleChance > 0 ? "MA" : "FA";
    if (name == "clown") {
        AddBalloon(root);
        AddGreetingSound(body, "fx/clown_horn");
    }
}

// No animator, ragdoll or pockets are handed to this view, since it has only to be dressed.
void BuildPhotoBody(Object& root) {
    const Figure figure = AddBareFigure(root);
    auto& body = root.Add<PassengerPictureViewGeneration>();
    body.parts = PartsOf(figure);
    body.wearablesContainer = figure.wearables;
}

}  // namespace

Object& AddCarryingKnot(Object& root) {
    constexpr Vec3 InTheFist{0, -0.07f, 0.03f};
    constexpr float Inflation = 2;

    // It goes where his hand goes, but stays upright.
    auto& knot =
        root.AddChild(std::string(items::PassengerCaringObjectView::HandTransformName)).SetLocalScale(Inflation);
    // The figure must be built before this, as LeftHand is looked up by name. The knot hangs from
    // the root, not the hand, so the hand's turning does not reach it by parentage.
    root.Find("LeftHand")->AddChild("Fist", InTheFist).Add<FollowMeComponent>().followers = {knot};
    return knot;
}

void RegisterPassengerTemplates() {
    Assets::RegisterTemplate("passengers/body", BuildTraveller);
    Assets::RegisterTemplate("passengers/zombie_body", BuildZombie);
    Assets::RegisterTemplate("passengers/photo_body", BuildPhotoBody);
    Assets::RegisterFolder<ObjectTemplate>("passengers/characters/", [](const std::string& key) {
        // The text after the last slash is the name: "passengers/characters/clown" gives "clown".
        // A key without a slash is kept whole, because npos + 1 wraps to 0.
        const std::string name = key.substr(key.rfind('/') + 1);
        return std::make_shared<ObjectTemplate>(name, [name](Object& root) { BuildCharacter(root, name); });
    });
    Assets::RegisterFolder<CharacterPartConfig>("", [](const std::string& key) {
        // A key that has no model yields null instead of a config.
        return HasModel(key) ? std::make_shared<CharacterPartConfig>(LoadModelMesh(key)) : nullptr;
    });
    RegisterVoices();
    RegisterPassengerReplicas();
}

}  // namespace velmora::scenes
