#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace velmora {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<float>;
/// Time since the start of a run, exact enough to add frames up for days.
using Moment = std::chrono::duration<double>;

/// Game time follows the time scale and stands still in a pause; real time does not.
enum class Clock { Game, Real };

/// The frame clock. It moves only when the world steps, so a run can be repeated at any speed.
class Time {
public:
    static constexpr Seconds FixedStep = 20ms;

    /// How long this frame is. Inside a physics step, FixedStep.
    static Seconds Delta(Clock clock = Clock::Game);
    static float DeltaSeconds(Clock clock = Clock::Game) { return Delta(clock).count(); }
    static Moment Now(Clock clock = Clock::Game);
    static std::int64_t Frame();

    static float Scale();
    static void SetScale(float scale);

private:
    friend class World;
    static void Reset();
    static void BeginFrame(Seconds realDelta);
    static void SetInFixedStep(bool inside);
};

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The date and the time of day.
class Calendar {
public:
    static DateTime UtcNow();
    /// What the player's wall clock reads.
    static DateTime LocalNow();

    /// From now on the calendar runs from this date on the frame clock, in UTC. Empty returns to the system's.
    static void Inject(std::optional<DateTime> now);
};

}  // namespace velmora
