/*
 * Builds the lounge and hands its mirror up to the caller. Hall, floor, plane and windows go
 * straight onto the scene, while furniture, signs, people and the wardrobe corner hang from one
 * furniture object. Each sign is a child of the model that bears it, so it moves and turns with
 * that model.
 */
#include "scenes/places/lounge.h"

#include "engine/render/mirror.h"
#include "scenes/people/figure.h"
#include "scenes/places/apron.h"
#include "scenes/places/hall.h"
#include "scenes/places/props.h"

namespace velmora::scenes {
namespace {

constexpr Vec2 MirrorSize{1.4f, 2.3f};
constexpr Vec2 HeadingSize{3, 0.54f};

void AddPeople(Object& room, const Decor& decor) {
    AddCharacter(AddAt(room, "Receptionist", {{0, 0, 5.4f}, layout::FacingOfficer}), "characters/guard",
                 figure_controllers::Guard);
    AddProp(room, "dog", {{-0.95f, 0.95f, 4.6f}, layout::FacingOfficer - 20}).Add<Animator>("dog");
    // The yaws 200 and 160 lie 20 degrees to either side of 180, so the two sitters turn by equal
    // amounts in opposite directions.
    AddBystander(room, decor, {{{2.87f, 0, 7.27f}, 200}, figure_controllers::SeatedCivilian, 5});
    AddBystander(room, decor, {{{-2.13f, 0, 7.53f}, 160}, figure_controllers::SeatedCivilian, 14});
}

}  // namespace

WardrobeCorner AddWardrobeCorner(Object& parent, const layout::Spot& spot) {
    auto& corner = AddProp(parent, "lounge/wardrobe", spot);
    AddBackdrop(corner, "lounge/wardrobe_rug");
    AddLettering(corner, {{{0, 3.15f, 0.12f}}, HeadingSize}, "checkroom", "places.wardrobe");
    // The result holds references and owns nothing, so it is good only while the corner stands.
    return {corner, corner.AddChild("Mirror", {0, 1.3f, 0}).Add<Mirror>(MirrorSize)};
}

WardrobeCorner AddLounge(Object& scene) {
    const auto decor = Decor::Morning();
    AddHall(scene, decor);
    AddFloorCollider(scene);
    AddPlane(scene, {0, 0, 24});
    AddWindows(scene);

    auto& room = AddProp(scene, "lounge/furniture");
    AddBackdrop(room, "lounge/rugs");
    AddBackdrop(room, "lounge/title", {{0, 4.35f, 7}, layout::FacingOfficer});
    AddProp(room, "lounge/poster_wall", lounge::PosterWall);
    // The lettering is placed in the wall's own space: 3.33 m above its foot, sharing its yaw of
    // -25.
    AddLettering(AddProp(room, "lounge/leaderboard_wall", lounge::LeaderboardWall), {{{0, 3.33f, 0}}, {2.4f, 0.46f}},
                 "emoji_events", "places.ranking");
    AddLettering(AddProp(room, "lounge/stands", lounge::Stands), {{{0, 2.95f, 0.87f}}, HeadingSize}, "stars",
                 "places.extras");
    AddPeople(room, decor);
    return AddWardrobeCorner(room, lounge::Wardrobe);
}

}  // namespace velmora::scenes
