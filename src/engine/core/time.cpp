/*
 * Keeps the frame clock and a calendar that reads either the system or that clock. BeginFrame is
 * what moves time, so Now gives the same answer throughout a frame. An injected date is stored as
 * the start of the run, and real run time is added at each reading.
 */
#include "engine/core/time.h"

#include <ctime>

namespace velmora {
namespace {

/// A hitch is lived through in slow motion rather than in one leap.
constexpr Seconds LongestGameFrame = 250ms;

struct FrameClock {
    Moment gameNow{}, realNow{};
    Seconds gameDelta{}, realDelta{};
    std::int64_t frame = 0;
    float scale = 1;
    bool inFixedStep = false;
} frameClock;

std::optional<DateTime> injectedStart;

std::chrono::milliseconds RunTime() { return std::chrono::round<std::chrono::milliseconds>(frameClock.realNow); }

}  // namespace

Seconds Time::Delta(Clock clock) {
    // Both clocks give the fixed step here, whatever the scale.
    if (frameClock.inFixedStep) return FixedStep;
    return clock == Clock::Game ? frameClock.gameDelta : frameClock.realDelta;
}

Moment Time::Now(Clock clock) { return clock == Clock::Game ? frameClock.gameNow : frameClock.realNow; }
std::int64_t Time::Frame() { return frameClock.frame; }
float Time::Scale() { return frameClock.scale; }
void Time::SetScale(float scale) { frameClock.scale = scale; }
void Time::Reset() { frameClock = {}; }
void Time::SetInFixedStep(bool inside) { frameClock.inFixedStep = inside; }

void Time::BeginFrame(Seconds realDelta) {
    ++frameClock.frame;
    frameClock.realDelta = realDelta;
    // Capped before it is scaled: a frame of 1 s at scale 0.5 moves the game by 125 ms, while real
    // time takes the full second.
    frameClock.gameDelta = std::min(realDelta, LongestGameFrame) * frameClock.scale;
    frameClock.realNow += frameClock.realDelta;
    frameClock.gameNow += frameClock.gameDelta;
}

DateTime Calendar::UtcNow() {
    if (injectedStart) return *injectedStart + RunTime();
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

DateTime Calendar::LocalNow() {
    const DateTime now = UtcNow();
    if (injectedStart) return now;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Moves the time point itself, so that its UTC fields read as local time: at two hours east,
    // 10:00 becomes 12:00.
    return now + std::chrono::seconds(local.tm_gmtoff);
}

void Calendar::Inject(std::optional<DateTime> now) {
    // Takes off the time already run, since UtcNow adds it again; the calendar thus reads exactly
    // this date now.
    injectedStart = now ? std::optional(*now - RunTime()) : std::nullopt;
}

}  // namespace velmora
