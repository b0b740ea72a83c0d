#include "scenes/items/tool_replicas.h"

#include "engine/assets/assets.h"
#include "engine/net/network_transform.h"
#include "engine/render/model.h"
#include "engine/render/model_data.h"
#include "foundation/audio/sounds.h"
#include "items/premium/premium_replica.h"
#include "scenes/items/effects.h"
#include "scenes/items/hand_tools.h"
#include "scenes/items/item_parts.h"

namespace velmora::scenes {
namespace {

using namespace items;

/// A copy's networked root, which follows the real thing on its authority and glides after it elsewhere.
multiplayer::ReplicaTransform& AddFollower(Object& replica) {
    replica.Add<net::NetworkObject>();
    replica.Add<net::NetworkTransform>();
    auto& follower = replica.Add<multiplayer::ReplicaTransform>();
    // It rests until it is told what to follow.
    follower.SetEnabled(false);
    return follower;
}

/// Sounds while the controller is active.
void LoopWhileActive(Object& object, const IItemController& controller, std::string_view soundKey) {
    auto& loop = foundation::AddSound(object, soundKey);
    controller.Activated().Changes().Subscribe(loop, [&loop](bool isOn) { isOn ? loop.Reproduce() : loop.Stop(); });
}

void BuildPremiumReplica(Object& replica, const PremiumTool& kind) {
    auto& follower = AddFollower(replica);
    auto& controller = replica.Add<NetworkedItemController>();
    auto& visual = replica.AddChild("Visual").With(Model(kind.model));

    auto& view = replica.Add<PremiumItemReplica>();
    view.multiplayerItemController = controller;
    view.follower = follower;
    view.visual = visual;

    auto& marker = visual.Add<ParticlesEffectsMarker>();
    marker.particles = {AddParticles(MuzzleOf(visual, LoadModel(kind.model)->bounds), kind.jet())};
    auto& particles = visual.Add<PremiumItemParticlesReplica>();
    particles.controller = controller;
    particles.particlesMarker = marker;
    LoopWhileActive(visual, controller, kind.sound);
}

}  // namespace

void RegisterToolReplicas() {
    for (const PremiumTool* kind :
         {&PremiumTool::Flamethrower(), &PremiumTool::PepperSpray(), &PremiumTool::VoodooSpray()}) {
        Assets::RegisterTemplate(kind->ReplicaKey(), [kind](Object& replica) { BuildPremiumReplica(replica, *kind); });
    }
}

}  // namespace velmora::scenes
