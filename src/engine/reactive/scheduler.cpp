/*
 * Keeps streams that wait for a time, a frame count or the end of a frame, and actions posted from
 * elsewhere, in lists at file scope. Subscribing adds an entry; RunTimers runs the posted actions,
 * drops disposed alarms and rings those due, while RunEndOfFrame empties its own list. Only the
 * posted list has a lock, so the other calls belong on one thread.
 */
#include "engine/reactive/scheduler.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/core/log.h"

namespace velmora {
namespace {

/// Frame lengths are floats, so sixty sixtieths can fall just short of a second.
constexpr Moment Tolerance = 50us;

struct Alarm {
    stream::SinkPtr sink;
    Clock clock;
    Moment period;
    int frames;
    bool repeats;
    Moment dueTime = Time::Now(clock) + period;
    std::int64_t dueFrame = Time::Frame() + frames;
    int ticks = 0;

    Moment Lateness() const { return period > 0s ? Time::Now(clock) - dueTime : 0s; }
    bool IsDue() const { return Time::Frame() >= dueFrame && Lateness() >= -Tolerance; }

    void Ring() {
        // Keeps the rhythm after a short delay but doesn't replay missed beats. With a period of 1
        // s and a due time of 5 s, ringing at 5.3 s sets 6 s, while ringing at 7.5 s sets 7.5 s.
        dueTime = std::max(dueTime + period, Time::Now(clock));
        dueFrame = Time::Frame() + frames;
        const int tick = ticks++;
        sink->Next(&tick);
        if (!repeats) sink->Complete();
    }
};

std::vector<std::unique_ptr<Alarm>> alarms;
std::vector<stream::SinkPtr> endOfFrame;

std::mutex postedLock;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
    // Held for the swap alone, so an action may call Post while it runs; what it posts waits for
    // the next RunTimers.
    const std::scoped_lock lock(postedLock);
    return std::exchange(posted, {});
}

stream::Source Alarms(Clock clock, Seconds period, int frames, bool repeats) {
    return stream::Create([=](const stream::SinkPtr& sink) {
        alarms.push_back(std::make_unique<Alarm>(Alarm{sink, clock, period, frames, repeats}));
    });
}

}  // namespace

stream::Source Scheduler::Timer(Seconds delay, Clock clock, bool repeats) { return Alarms(clock, delay, 1, repeats); }

stream::Source Scheduler::Frames(int frames, bool repeats) {
    return Alarms(Clock::Real, 0s, std::max(frames, 1), repeats);
}

stream::Source Scheduler::EndOfFrame() {
    return stream::Create([](const stream::SinkPtr& sink) { endOfFrame.push_back(sink); });
}

void Scheduler::Post(std::function<void()> action) {
    const std::scoped_lock lock(postedLock);
    posted.push_back(std::move(action));
}

void Scheduler::RunTimers() {
    for (const auto& action : TakePosted()) Guarded(action);

    std::erase_if(alarms, [](const auto& alarm) { return alarm->sink->IsDisposed(); });
    // Gathered before the first ring, as handlers may add alarms and grow the vector. The pointers
    // survive that because each alarm has its own allocation.
    std::vector<Alarm*> due;
    for (const auto& alarm : alarms) {
        if (alarm->IsDue()) due.push_back(alarm.get());
    }
    // Timers that fall in one long frame still ring in the order of their times.
    std::ranges::stable_sort(due, std::greater(), &Alarm::Lateness);
    for (Alarm* alarm : due) alarm->Ring();
}

void Scheduler::RunEndOfFrame() {
    constexpr int FirstTick = 0;
    for (const auto& sink : std::exchange(endOfFrame, {})) {
        sink->Next(&FirstTick);
        sink->Complete();
    }
}

void Scheduler::Reset() {
    TakePosted();
    for (const auto& alarm : std::exchange(alarms, {})) alarm->sink->Dispose();
    for (const auto& sink : std::exchange(endOfFrame, {})) sink->Dispose();
}

}  // namespace velmora
