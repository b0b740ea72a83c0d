/*
 * Runs delayed actions on timers held by one shared scene object, so they can be stopped together
 * and end with it.
 */
#include "commerce/notifications/coroutiner.h"

#include "engine/reactive/observable.h"
#include "engine/scene/scenes.h"

namespace velmora::commerce {

Coroutiner& Coroutiner::sharedInstance() {
    static Ref<Coroutiner> host;
    // The reference turns empty when its object is destroyed, so the next call builds a new host
    // in the active scene.
    if (!host) host = Scenes::Active().AddChild("Coroutiner_Singleton").Add<Coroutiner>();
    return *host;
}

void Coroutiner::StartWait(Seconds wait, std::function<void()> action) {
    rx::Timer(wait, Clock::Real).Subscribe(waits_, [action = std::move(action)] { action(); });
}

}  // namespace velmora::commerce
