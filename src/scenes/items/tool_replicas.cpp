/*
 * Builds the copies of a booth's tools that the other players see. Each builder makes a networked
 * root with a follower, adds the tool's look below it, and hands the parts to a view component
 * that runs them. Parts that appear only at some moments start inactive. The premium tools differ
 * just in model, jet, sound and key, so one builder serves them all.
 */
#include "scenes/items/tool_replicas.h"

#include "engine/assets/assets.h"
#include "engine/net/network_transform.h"
#include "engine/render/model.h"
#include "engine/render/model_data.h"
#include "foundation/audio/sounds.h"
#include "foundation/palette.h"
#include "items/premium/premium_replica.h"
#include "items/replica/tool_replicas.h"
#include "scenes/items/effects.h"
#include "scenes/items/hand_tools.h"
#include "scenes/items/item_parts.h"
#include "scenes/items/spray_parts.h"

namespace velmora::scenes {
namespace {

using namespace items;

/// A copy's networked root, which follows the real thing on its authority and glides after it elsewhere.
multiplayer::ReplicaTransform& AddFollower(Object& replica) {
    // The follower is returned because each kind of view keeps it under a field of its own.
    replica.Add<net::NetworkObject>();
    replica.Add<net::NetworkTransform>();
    auto& follower = replica.Add<multiplayer::ReplicaTransform>();
    // It rests until it is told what to follow.
    follower.SetEnabled(false);
    return follower;
}

// The controller is the link between the network and the effects: the particles and the sound both
// take their state from it, so they go on and off together.
void BuildPremiumReplica(Object& replica, const PremiumTool& kind) {
    auto& follower = AddFollower(replica);
    auto& controller = replica.Add<NetworkedItemController>();
    auto& visual = replica.AddChild("Visual").With(Model(kind.model));

    auto& view = replica.Add<PremiumItemReplica>();
    view.multiplayerItemController = controller;
    view.follower = follower;
    view.visual = visual;

    auto& marker = visual.Add<ParticlesEffectsMarker>();
    // The bounds are needed for a model that names no muzzle, where the muzzle is put at its +X
    // end.
    marker.particles = {AddParticles(MuzzleOf(visual, LoadModel(kind.model)->bounds), kind.jet())};
    auto& particles = visual.Add<PremiumItemParticlesReplica>();
    particles.controller = controller;
    particles.particlesMarker = marker;
    // Heard as the holder hears his own.
    SoundWhileOn(visual, controller.Activated().Changes(), kind.sound);
}

/// Seen by the others when the wand's own player sweeps it over a pocket.
void BuildWandReplica(Object& replica) {
    auto& view = replica.Add<ScannerReplica>();
    view.replicaTransform = AddFollower(replica);
    view.controller = replica.Add<NetworkedItemController>();
    view.visual = replica.AddChild("Visual").With(Model("things/wand"));
    // The result of `Find` is used at once, so the wand's model must have a "Lamp" below its root.
    // The steady green light and the alert share that spot.
    AddLamp(*view.visual->Find("Lamp"), palette::Green, 1);
    view.alert = AddWandAlert(*view.visual->Find("Lamp"));
    view.alertAudioResource = foundation::AddSound(replica, "fx/wand_alert");
}

// The object starts inactive, so no line is drawn before the view has ends to give it.
LineRenderer& AddCable(Object& replica, std::string name) {
    auto& cable = replica.AddChild(std::move(name)).SetActive(false).Add<LineRenderer>();
    cable.SetWidth(0.004f);
    cable.SetColor(palette::Navy);
    return cable;
}

// The quarter turn about X lays the model's Y axis along its parent's Z, the axis along which a
// muzzle shoots.
Object& AddDartModel(Object& parent, std::string name) {
    return parent.AddChild(std::move(name), {}, Euler(-90, 0, 0)).With(Model("things/dart"));
}

/// Seen by the others when the taser's own player shoots: the shot, the cables to the dart and the sparks it makes.
void BuildTaserReplica(Object& replica) {
    constexpr auto TaserModel = "things/taser";
    constexpr float ProngSpacing = 0.015f;

    auto& view = replica.Add<TaserReplica>();
    view.replicaTransform = AddFollower(replica);
    view.controller = replica.Add<NetworkedItemController>();
    auto& visual = replica.AddChild("Visual").With(Model(TaserModel));
    view.visual = visual;
    Object& muzzle = MuzzleOf(visual, LoadModel(TaserModel)->bounds);
    // The prongs are children of the muzzle, so they move with it. At 0.015 to either side they
    // are 0.03 apart, and each is the start of one cable.
    view.muzzle1 = muzzle.AddChild("Left prong", {-ProngSpacing, 0, 0});
    view.muzzle2 = muzzle.AddChild("Right prong", {ProngSpacing, 0, 0});
    view.shootParticles = AddParticles(muzzle, Sparkles(palette::Sky, 8));
    view.shotAudioResource = foundation::AddSound(replica, "fx/taser_shot");
    view.visualProjectile = AddDartModel(muzzle, "Dart");

    view.line1 = AddCable(replica, "Cable 1");
    view.line2 = AddCable(replica, "Cable 2");
    // The tips belong to the replica's root and not to the muzzle, unlike the dart above, which is
    // shown from the start as loaded.
    view.tip1 = AddDartModel(replica, "Tip 1").SetActive(false);
    view.tip2 = AddDartModel(replica, "Tip 2").SetActive(false);

    // The shock sound is on the same child as the sparks, so moving that child moves both.
    auto& sparks = replica.AddChild("Sparks").SetActive(false);
    sparks.Add<ParticleSystem>(TaserArcs());
    view.impactParticles = sparks;
    view.electricShockAudioResource = foundation::AddSound(sparks, "fx/taser_shock");
}

/// Seen by the others as the stamp's own player stamps, and heard when it marks.
void BuildStampReplica(Object& replica) {
    // Both looks are built at the same place, with the approving one shown first, so a change of
    // stamp only needs one hidden and the other shown. Unlike the other tools here, the stamp's
    // copy has no item controller.
    auto& view = replica.Add<StampReplica>();
    view.replicaTransform = AddFollower(replica);
    view.visual = replica.AddChild("Approve look").With(Model("things/stamp/approve"));
    view.redStampMesh = replica.AddChild("Deny look").SetActive(false).With(Model("things/stamp/deny"));
    view.stampAudioResource = foundation::AddSound(replica, "fx/stamp");
    view.stampExtraAudioApprovedResource = foundation::AddSound(replica, "fx/stamp_approved");
    view.stampExtraAudioDeniedResource = foundation::AddSound(replica, "fx/stamp_denied");
}

}  // namespace

// The lambda copies the pointer, not the loop variable, which changes at each turn. The tools
// pointed to must therefore live as long as the templates do.
void RegisterToolReplicas() {
    Assets::RegisterTemplate(ToolReplicas::Wand, BuildWandReplica);
    Assets::RegisterTemplate(ToolReplicas::Taser, BuildTaserReplica);
    Assets::RegisterTemplate(ToolReplicas::Stamp, BuildStampReplica);
    for (const PremiumTool* kind :
         {&PremiumTool::Flamethrower(), &PremiumTool::PepperSpray(), &PremiumTool::VoodooSpray()}) {
        Assets::RegisterTemplate(kind->ReplicaKey(), [kind](Object& replica) { BuildPremiumReplica(replica, *kind); });
    }
}

}  // namespace velmora::scenes
