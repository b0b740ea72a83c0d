/*
 * Builds the time-based streams on Scheduler sources, which count in int; AsUnit drops the count
 * where it means nothing.
 */
#include "engine/reactive/observable.h"

namespace velmora::rx {

Observable<Unit> Timer(Seconds delay, Clock clock) {
    return Observable<int>(Scheduler::Timer(delay, clock, false)).AsUnit();
}

Observable<int> Interval(Seconds period, Clock clock) { return Observable<int>(Scheduler::Timer(period, clock, true)); }
Observable<Unit> NextFrame(int frames) { return Observable<int>(Scheduler::Frames(frames, false)).AsUnit(); }
Observable<int> EveryFrame() { return Observable<int>(Scheduler::Frames(1, true)); }
Observable<Unit> EndOfFrame() { return Observable<int>(Scheduler::EndOfFrame()).AsUnit(); }

Observable<Unit> WaitUntil(std::function<bool()> condition) {
    // StartWith makes the first check immediate instead of a frame later, and Take(1) ends the
    // polling once the condition holds.
    return EveryFrame().AsUnit().StartWith({}).Where(std::move(condition)).Take(1);
}

}  // namespace velmora::rx
