/*
 * Gives a seat its blast, wire cutter and bingo board, and registers the networked templates that
 * stand for such things on other players' screens. AddSeatReplicas builds the local objects and
 * marks each one's network component with the seat's slot; the cutter and the board also carry a
 * template key. RegisterSeatReplicas ties the same keys to the builder functions above it, so a
 * key has to match on both sides for a copy to be made.
 */
#include "scenes/play/seat_replicas.h"

#include "engine/net/network_transform.h"
#include "engine/render/model.h"
#include "items/effects/particle_effects.h"
#include "multiplayer/bingo/bingo_replica.h"
#include "multiplayer/bomb/bomb_replicas.h"
#include "round/bingo/bingo_board.h"
#include "scenes/booth/layout.h"
#include "scenes/items/explosions.h"
#include "scenes/play/bomb_mode.h"
#include "scenes/round/bingo_board.h"

namespace velmora::scenes {
namespace {

using namespace multiplayer;

constexpr auto CutterReplicaKey = "replicas/cable_cutter";
constexpr auto BingoReplicaKey = "replicas/bingo";
/// Where a bomb goes off: over the desk, between the officer and the passenger.
constexpr Vec3 OverTheDesk = layout::InspectionSpot * 0.6f + Vec3(0, 1.2f, 0);

/// The sight and sound of a blast without its reach, which plays again each time the object is switched on.
Object& AddBlast(Object& parent, Vec3 localPosition) {
    // The ordinary blast serves only to supply a name. The mirrored explosion whose effect has the
    // same name is the one built, so the two sets have to keep their names in step.
    const std::string blast = BlastExplosion().effect.name;
    // Kept in a local, because the iterator found below points into it until the effect is built.
    const auto mirrored = MirroredExplosions();
    const auto sight = std::ranges::find(mirrored, blast, [](const auto& explosion) { return explosion.effect.name; });
    // A renamed or absent effect stops the building of the scene here; without this check the end
    // iterator would be dereferenced on the next line.
    if (sight == mirrored.end()) throw KeyNotFoundException("The blast has no mirrored sight");
    auto& explosion = parent.AddChild("Explosion", localPosition).With(sight->effect.build);
    // It stays, to be played again.
    if (const auto fades = explosion.Get<items::TemporaryVFX>()) fades->Remove();
    // Left switched off, so that the blast does not play as soon as the seat is built.
    return explosion.SetActive(false);
}

void BuildBombReplica(Object& replica) {
    replica.Add<net::NetworkObject>();
    replica.Add<net::NetworkTransform>();
    replica.Add<BombReplica>().visual = replica.AddChild("Visual").With(Model("items/bomb"));
}

void BuildCutterReplica(Object& replica) {
    replica.Add<net::NetworkObject>();
    replica.Add<net::NetworkTransform>();
    auto& visual = replica.AddChild("Visual");
    // The jaws take equal and opposite yaws about the same point: with a yaw of a, one stands at
    // +a and the other at -a, which leaves 2a between them. The copy is thus built open.
    visual.AddChild("Upper", {}, Euler(0, WireCutterJawOpenYaw, 0)).With(Model("things/cutter/upper"));
    visual.AddChild("Lower", {}, Euler(0, -WireCutterJawOpenYaw, 0)).With(Model("things/cutter/lower"));
    replica.Add<CableCutterReplica>().visualContainer = visual;
}

void BuildBingoReplica(Object& replica) {
    replica.Add<net::NetworkObject>();
    replica.Add<net::NetworkTransform>();
    auto& bingo = replica.Add<BingoReplica>();
    bingo.controller = replica.Add<items::NetworkedItemController>();
    bingo.visual = replica.AddChild("Visual").With(Model("things/bingo_board"));
    bingo.replicaTransform = replica.Add<ReplicaTransform>();
    // Starts disabled, so the component is present and referenced by the replica but has no effect
    // until it is enabled.
    bingo.replicaTransform->SetEnabled(false);
}

}  // namespace

// The slot must differ between seats, since it forms the network object's name: slot 2 gives
// "BombFeedback2". The feedback object hangs from the scene and not from the booth, and so takes
// the booth's position explicitly for the blast's offset to be measured from there.
void AddSeatReplicas(Object& scene, Object& booth, int slot, const PlayerRig& rig) {
    auto& feedback = scene.AddChild(fmt::format("Bomb feedback {}", slot), booth.Position());
    feedback.Add<net::NetworkObject>(fmt::format("BombFeedback{}", slot));
    auto& blast = feedback.Add<NetworkMultiplayerBombFeedback>();
    blast.slot = slot;
    blast.explosion = AddBlast(feedback, OverTheDesk);

    // The secondary hand goes first, then the primary; in the rig these are the left and the right
    // hand.
    auto& cutter = AddWireCutter(booth, *rig.secondaryHand.handInteractor, *rig.primaryHand.handInteractor)
                       .Add<CableCutterMultiplayerView>();
    cutter.slot = slot;
    cutter.replicaPrefab = CutterReplicaKey;

    auto& board = AddBingoBoard(booth, rig.camera);
    auto& bingo = board.Add<BingoMultiplayerView>();
    bingo.slot = slot;
    bingo.targetTransform = board;
    bingo.replicaPrefab = BingoReplicaKey;
    // The view is looked up on the board that AddBingoBoard returned, so that function must leave
    // its BingoView on that same object.
    bingo.view = board.Get<round::BingoView>();
}

// Has to run before a match spawns any of these keys.
void RegisterSeatReplicas() {
    Assets::RegisterTemplate(BombReplicaKey, BuildBombReplica);
    Assets::RegisterTemplate(CutterReplicaKey, BuildCutterReplica);
    Assets::RegisterTemplate(BingoReplicaKey, BuildBingoReplica);
}

}  // namespace velmora::scenes
