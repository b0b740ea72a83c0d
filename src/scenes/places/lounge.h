#pragma once

#include "engine/scene/object.h"
#include "scenes/booth/layout.h"

namespace velmora {
class Mirror;
}

/// The lobby's departure lounge. The menu looks at the reception under the game's name; the wardrobe is along the left
/// wall, and the stands are to the right. Boards are bare housings, to be filled with world canvases.
namespace velmora::scenes::lounge {

using layout::Board;
using layout::Spot;

struct View {
    Spot spot;
    float fieldOfView;
};

constexpr View MenuView{{{0, 1.75f, -1.7f}}, 50};
/// On the front of the reception.
constexpr Board WelcomeBoard{{{0, 0.52f, 4.22f}}, {2.1f, 0.56f}};
/// On the reception's top, between the receptionist and the bell.
constexpr Spot RatingReward{{0.35f, 0.955f, 4.4f}};

constexpr Spot LeaderboardWall{{-4.6f, 0, 6.2f}, -25};
constexpr Board Leaderboard{{{-4.6f, 1.85f, 6.2f}, -25}, {2.4f, 2.2f}};
constexpr View LeaderboardView{{{-3.08f, 2.1f, 2.94f}, -25}, 48};

constexpr Spot PosterWall{{4.6f, 0, 6.2f}, 25};
/// Both are 3:2, and the wall looks whole without them.
constexpr Board Poster{{{4.6f, 2.8f, 6.2f}, 25}, {2.1f, 1.4f}};
constexpr Board CrossPromotionSign{{{4.6f, 1.1f, 6.2f}, 25}, {2.1f, 1.4f}};
constexpr View PosterView{{{2.83f, 1.95f, 2.39f}, 25}, 48};

constexpr Spot Wardrobe{{-11.3f, 0, 2.2f}, -90};
constexpr Spot Stands{{8.4f, 0, 0.9f}};
constexpr View StandsView{{{8.4f, 1.6f, -3.6f}, 0, 2}, 48};
/// The middle of each stand's top, from left to right, turned to face the camera.
constexpr std::array<Spot, 4> StandTops{
    {{{6.3f, 0.9f, 0.9f}, 180}, {{7.7f, 0.9f, 0.9f}, 180}, {{9.1f, 0.9f, 0.9f}, 180}, {{10.5f, 0.9f, 0.9f}, 180}}};

/// In the space of the wardrobe's own object, from which the mirror is straight ahead.
namespace wardrobe {

constexpr View ShelvesView{{{0, 1.6f, -4.7f}}, 46};
/// Over the avatar's shoulder, with its whole reflection in the glass.
constexpr View MirrorView{{{0.55f, 1.55f, -3.1f}, -9, 4}, 48};
constexpr Spot Avatar{{-0.45f, 0, -1.1f}, 12};

constexpr int ShelfPlaces = 12;
/// Where a thing stands, turned to face the camera: the left cabinet's six in reading order, then the right one's.
/// A place is 0.7 m wide and 0.65 m high.
constexpr Spot ShelfPlace(int index) {
    const int cabinet = index / 6, row = index % 6 / 3, column = index % 3;
    return {{-2.8f + 4.2f * float(cabinet) + 0.7f * float(column), 1.65f - 0.85f * float(row), -0.05f}, 180};
}
/// On the shelf's edge under a place.
constexpr Board ShelfLabel(int index) {
    const Vec3 place = ShelfPlace(index).position;
    return {{{place.x, place.y - 0.1f, -0.27f}}, {0.64f, 0.18f}};
}

}  // namespace wardrobe
}  // namespace velmora::scenes::lounge

namespace velmora::scenes {

struct WardrobeCorner {
    Object& root;
    Mirror& mirror;
};

/// The mirror between its shelves, 7 m wide.
WardrobeCorner AddWardrobeCorner(Object& parent, const layout::Spot& spot);
/// The whole lounge, with its light, its people and its wardrobe.
WardrobeCorner AddLounge(Object& scene);

}  // namespace velmora::scenes
