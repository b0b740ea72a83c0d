#pragma once

#include <array>

#include "engine/scene/object.h"
#include "foundation/palette.h"

namespace velmora {
class Animator;
}

namespace velmora::scenes {

/// A seat is told apart by its colour on every board, line and outline; none is that of a verdict.
constexpr std::array<Color, 3> SeatColors{palette::Sky, palette::Yellow, palette::Mist};

struct MatchSeat {
    /// At the seat's origin, with the furniture in it.
    Ref<Object> booth;
    /// For MakeDetentionDoorSwing, once it is known which seat is the player's.
    Ref<Object> doorHinge;
    /// Follows the flags "planeStop" and "planeExplode". Its object is the whole plane.
    Ref<Animator> plane;
};

/// The hall with three booths side by side, each with its gate and its plane, in the order of the seats.
std::array<MatchSeat, 3> AddMatchHall(Object& scene);

}  // namespace velmora::scenes
