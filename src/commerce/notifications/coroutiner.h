#pragma once

#include <functional>

#include "engine/reactive/disposable.h"
#include "engine/scene/component.h"

namespace velmora::commerce {

/// The one scene object on which the notification library runs its waits, made again when its scene is gone.
class Coroutiner final : public Component {
public:
    static Coroutiner& sharedInstance();

    /// Runs the action once the time has passed on the wall clock, whatever the game's pace.
    void StartWait(Seconds wait, std::function<void()> action);
    /// Stops every wait under way: their actions never run.
    void StopAllWaits() { waits_.Clear(); }

private:
    void OnDestroyed() override { waits_.Dispose(); }

    CompositeDisposable waits_;
};

}  // namespace velmora::commerce
