/*
 * Follows the passengers whom other players' games drive, and keeps for each object id how far he
 * has come: dressed, at a desk, gone. Follow runs Watch every frame, and Expect runs it again each
 * time its wait is checked. That is harmless, as the flags are only ever raised and the distance
 * only shrinks. Expect prints the tally, then waits until one passenger has gone the whole way.
 */
#include "drive/scenarios/match_passengers.h"

#include "engine/audio/audio_source.h"
#include "engine/render/picture.h"
#include "engine/scene/scenes.h"
#include "multiplayer/match/match_controller.h"
#include "passengers/replica/passenger_replica.h"
#include "scenes/booth/layout.h"

namespace velmora::drive {
namespace {

using passengers::PassengerReplicaBase;

/// Standing at the desk, give or take the shuffle of his feet.
constexpr float AtDeskReach = 0.6f;
/// Walked away from it, to the plane or to detention.
constexpr float LeftReach = 2;

// Leaves the height out, so that how high the hips are carried does not count towards the reach.
float Flat(Vec3 a, Vec3 b) { return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z)); }

/// Where the others' passengers stand to be judged.
std::vector<Vec3> OtherDesks() {
    std::vector<Vec3> desks;
    // None once a lost connection has taken the officer back to the lobby.
    const auto match = Scenes::FindComponent<multiplayer::MultiplayerMatchController>();
    // With no desks, the nearest distance in Watch stays at the largest float, so nobody can newly
    // count as being at one.
    if (!match) return desks;
    for (const auto& booth : match->spawnPositions) {
        desks.push_back(booth->ToWorld(scenes::layout::InspectionSpot));
    }
    return desks;
}

// Being spawned is tested first, so authority is not asked of a replica that is not on the network
// yet.
std::vector<Ref<PassengerReplicaBase>> OthersReplicas() {
    auto replicas = Scenes::FindComponents<PassengerReplicaBase>();
    std::erase_if(replicas, [](const auto& replica) { return !replica->IsSpawned() || replica->HasStateAuthority(); });
    return replicas;
}

// Whatever is not a PassengerReplica is taken for an EccentricPassengerReplica unchecked: a third
// kind of replica needs a branch of its own here.
bool IsDressed(const PassengerReplicaBase& replica) {
    if (const auto* generated = dynamic_cast<const passengers::PassengerReplica*>(&replica))
        return generated->IsDressed();
    return static_cast<const passengers::EccentricPassengerReplica&>(replica).IsDressed();
}

}  // namespace

void OthersPassengers::Follow() {
    rx::EveryFrame().Subscribe(following_, [this] { Watch(); });
}

void OthersPassengers::Watch() {
    const auto desks = OtherDesks();
    const auto replicas = OthersReplicas();
    // One whose replica is gone can no longer be measured, so vanishing counts as leaving, but
    // only after he has been at a desk.
    for (auto& [id, seen] : passengers_) {
        const bool isHere =
            std::ranges::any_of(replicas, [id](const auto& replica) { return replica->ObjectId() == id; });
        if (!isHere && seen.atDesk) seen.left = true;
    }
    for (const auto& replica : replicas) {
        Seen& seen = passengers_[replica->ObjectId()];
        seen.arrived |= IsDressed(*replica);
        const Vec3 hips = replica->replicaTransforms.at(0)->GetObject().Position();
        float nearest = std::numeric_limits<float>::max();
        for (const Vec3& desk : desks) nearest = std::min(nearest, Flat(hips, desk));
        closest_ = std::min(closest_, nearest);
        // He must be dressed first, and the picture is taken once, for the first of them all.
        if (!seen.atDesk && seen.arrived && nearest < AtDeskReach) {
            seen.atDesk = true;
            if (!atDesk_) atDesk_ = RenderPicture(replica->GetObject(), {.width = 256, .height = 256})->ReadPixels();
        }
        // The gap between the two reaches keeps a shuffle from counting: 0.5 m sets atDesk, 1.5 m
        // changes nothing, 2.1 m sets left.
        seen.left |= seen.atDesk && nearest > LeftReach;
        heard_ |= replica->voice->audioSource->IsPlaying();
    }
}

void OthersPassengers::Expect(Driver& driver) {
    const auto complete = [this] {
        // Testing left is enough: it is set only after atDesk, which in turn needs arrived.
        return std::ranges::any_of(passengers_, [](const auto& each) { return each.second.left; });
    };
    const auto count = [this](bool Seen::* stage) {
        return std::ranges::count_if(passengers_, [stage](const auto& each) { return each.second.*stage; });
    };
    fmt::print(
        "the others' passengers seen here: {}, {} dressed, {} at a desk, {} gone; the nearest {:.2f} m from it\n",
        passengers_.size(), count(&Seen::arrived), count(&Seen::atDesk), count(&Seen::left), closest_);
    driver.WaitFor(
        "another gate's passenger to arrive, reach the desk and leave",
        [&] {
            Watch();
            return complete();
        },
        20s);
    if (atDesk_) driver.Shot("others-passenger", *atDesk_);
    driver.Expect(heard_, "a line of another gate's passenger heard here");
}

}  // namespace velmora::drive
