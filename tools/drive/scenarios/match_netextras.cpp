#include "drive/scenarios/match_netextras.h"

#include "engine/core/enum_names.h"
#include "multiplayer/api/match_provider.h"
#include "scenes/booth/layout.h"

namespace velmora::drive {
namespace {

using multiplayer::NoSeat;

/// A drag goes down in the upper middle of the view, clear of the buttons and of the desk's tools.
constexpr Vec2 DragStart{640, 520};
/// Each step turns the view by a few degrees, so that the line sweeps the next gate.
constexpr float StepPixels = 50;
constexpr int StepsADrag = 10;
constexpr int MostDrags = 4;
/// Upwards first: the view looks down at the desk, and the shot must carry past the booth's wall.
constexpr float LiftPixels = 180;
constexpr auto StepTime = 80ms;
constexpr auto OthersSeated = 15s;

/// The nearest gate that somebody else sits at.
int NearestOtherGate() {
    const auto match = multiplayer::MultiplayerMatchProvider::GetMatchStateInformation().Value();
    const int own = match.localPlayerSlot;
    int nearest = NoSeat;
    for (int seat = 0; seat < multiplayer::SeatCount; ++seat) {
        if (seat == own || match.players[seat].empty()) continue;
        const auto distance = [&](int other) {
            return std::abs(scenes::layout::SeatOrigins[other].x - scenes::layout::SeatOrigins[own].x);
        };
        if (nearest == NoSeat || distance(seat) < distance(nearest)) nearest = seat;
    }
    return nearest;
}

int Aimed() {
    const auto gun = HeldSabotageGun();
    return gun ? gun->TargetedArea().Value() : NoSeat;
}

}  // namespace

Ref<multiplayer::SabotageGun> HeldSabotageGun() {
    for (const auto& gun : Scenes::FindComponents<multiplayer::SabotageGun>()) {
        if (gun->itemController->Selected().Value()) return gun;
    }
    return nullptr;
}

int AimSabotageGun(Driver& driver) {
    const int own = multiplayer::MultiplayerMatchProvider::GetMatchStateInformation().Value().localPlayerSlot;
    // The others may still be on their way to their seats.
    driver.WaitWhile([] { return NearestOtherGate() == NoSeat; }, OthersSeated);
    const int target = NearestOtherGate();
    if (!multiplayer::IsSeat(own) || target == NoSeat) return NoSeat;
    // The view turns the way the finger drags.
    const float way = scenes::layout::SeatOrigins[target].x > scenes::layout::SeatOrigins[own].x ? 1.0f : -1.0f;
    const auto lost = [&](std::string_view when) {
        if (HeldSabotageGun()) return;
        const auto phase = multiplayer::MultiplayerMatchProvider::CurrentMultiplayerState().Value().stateName;
        fmt::print("Officer{} lost the sabotage gun {}, in the match's {}\n", driver.Options().seed, when,
                   EnumName(phase));
    };
    lost("before aiming");
    driver.Drag(DragStart, DragStart + Vec2(0, LiftPixels), 300ms);
    lost("looking up");
    for (int drag = 0; drag < MostDrags && HeldSabotageGun() && Aimed() == NoSeat; ++drag) {
        Vec2 finger = DragStart - Vec2(way * StepPixels * StepsADrag / 2, 0);
        driver.Press(finger);
        lost("at a touch");
        for (int step = 0; step < StepsADrag && Aimed() == NoSeat; ++step) {
            driver.MoveTo(finger += Vec2(way * StepPixels, 0), StepTime);
            driver.Step(2);
        }
        lost("while dragging");
        driver.Release();
        lost("at the end of a drag");
    }
    driver.Wait(200ms);
    return Aimed();
}

}  // namespace velmora::drive
