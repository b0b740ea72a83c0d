#include "scenes/places/match_hall.h"

#include "engine/animation/animator.h"
#include "round/environment/scenery_views.h"
#include "scenes/places/apron.h"
#include "scenes/places/booth.h"
#include "scenes/places/hall.h"
#include "scenes/places/props.h"

namespace velmora::scenes {
namespace {

// Smaller planes than that of single play, fanned out wider than the booths, so that each is seen from its own gate.
constexpr float PlaneScale = 0.6f;
constexpr float StandSpread = 1.5f;

MatchSeat AddSeat(Object& scene, Vec3 origin) {
    auto& booth = scene.AddChild("Booth", origin);
    auto& plane = AddPlane(scene, layout::PlaneStand + origin * StandSpread, "apron/match_plane");
    plane.GetObject().SetLocalScale(PlaneScale);
    plane.SetBool(round::AnimatorConstants::PlaneStop, true);
    return {booth, AddBoothFittings(booth), plane};
}

}  // namespace

std::array<MatchSeat, 3> AddMatchHall(Object& scene) {
    AddHall(scene, Decor::Morning());
    AddFloorCollider(scene);
    AddWindows(scene);
    AddProp(scene, "terminal/plants");

    std::array<MatchSeat, 3> seats;
    std::ranges::transform(layout::SeatOrigins, seats.begin(), [&](Vec3 origin) { return AddSeat(scene, origin); });
    return seats;
}

}  // namespace velmora::scenes
