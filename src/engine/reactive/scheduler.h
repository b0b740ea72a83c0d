#pragma once

#include <functional>

#include "engine/reactive/stream.h"

namespace velmora {

/// The timers of the frame loop. Features reach them through rx::Timer and its kin. Each ticks with a count from 0.
class Scheduler {
public:
    static stream::Source Timer(Seconds delay, Clock clock, bool repeats);
    static stream::Source Frames(int frames, bool repeats);
    static stream::Source EndOfFrame();

    /// The only call that other threads may make: the action runs on the main thread in the next frame.
    static void Post(std::function<void()> action);

private:
    friend class World;
    static void RunTimers();
    static void RunEndOfFrame();
    static void Reset();
};

}  // namespace velmora
