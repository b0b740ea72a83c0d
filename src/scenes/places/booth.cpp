#include "scenes/places/booth.h"

#include "scenes/places/props.h"

namespace velmora::scenes {
namespace {

using namespace layout;

/// The part of a housing that spans the belt, above the suitcases.
constexpr Block RoofOf(const Block& housing) {
    const float height = housing.Top() - (BeltTop + TunnelMouthHeight);
    return {{housing.center.x, housing.Top() - height / 2, housing.center.z}, {housing.size.x, height, housing.size.z}};
}

void AddColliders(Object& fittings) {
    AddSolid(fittings, "Desk", Desk);
    AddSolid(fittings, "Belt", Belt);
    AddSolid(fittings, "Belt hood", RoofOf(BeltHood));
    AddSolid(fittings, "Tunnel", RoofOf(Tunnel));
    AddSolid(fittings, "Luggage table", LuggageTable);
    AddSolid(fittings, "Outbound belt", OutboundBelt);
    AddSolid(fittings, "Dog podium", DogPodium);

    // Its front is left open to those who are led in.
    constexpr float WallThickness = 0.08f;
    for (const float side : {-0.5f, 0.5f}) {
        const Vec3 center = DetentionRoom.center + axis::Right * side * (DetentionRoom.size.x - WallThickness);
        AddSolid(fittings, "Detention wall", {center, {WallThickness, DetentionRoom.size.y, DetentionRoom.size.z}});
    }
}

}  // namespace

Object& AddBoothFittings(Object& booth) {
    auto& fittings = AddProp(booth, "booth/fittings");
    AddBackdrop(fittings, "booth/markings");
    AddProp(fittings, "booth/result_screen", ResultBoard.spot);
    AddLettering(AddProp(fittings, "terminal/gate", Gate), {{{0, 2.6f, -0.23f}}, {1.8f, 0.5f}}, "flight_takeoff",
                 "places.gate");
    // Behind the wanted board, so that its place is named while it is taken down or not yet put up.
    const Vec3 behindTheBoard = WantedBoard.spot.position + axis::Forward * 0.004f;
    AddLettering(fittings, {{behindTheBoard}, WantedBoard.size * 0.9f}, "person_search", "hud.wanted");
    AddColliders(fittings);
    return AddProp(fittings, "booth/detention_door", {DetentionDoor.position - axis::Right * (DoorSize.x / 2)});
}

}  // namespace velmora::scenes
