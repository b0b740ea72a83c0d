#include "foundation/dispatch/main_thread_dispatcher.h"

#include <deque>
#include <mutex>

#include "engine/scene/scenes.h"

namespace velmora::foundation {
namespace {

std::mutex queueLock;
std::deque<IThreadDispatcher::DispatcherAction> executionQueue;

IThreadDispatcher::DispatcherAction TakeNext() {
    const std::scoped_lock lock(queueLock);
    if (executionQueue.empty()) return nullptr;
    auto action = std::move(executionQueue.front());
    executionQueue.pop_front();
    return action;
}

/// The queue outlives a dispatcher, but not the world that its actions speak of.
struct QueueLifetime final : System {
    ~QueueLifetime() override {
        while (TakeNext()) continue;
    }
};

}  // namespace

NimbelMainThreadDispatcher& NimbelMainThreadDispatcher::Instance() {
    if (!instance_) {
        World::Get<QueueLifetime>();
        instance_ = Scenes::Persistent().AddChild("MainThreadDispatcher").Add<NimbelMainThreadDispatcher>();
    }
    return *instance_;
}

void NimbelMainThreadDispatcher::Enqueue(Task<> action) {
    Enqueue([routine = std::move(action).ToObservable()] { routine.Subscribe(Instance()); });
}

void NimbelMainThreadDispatcher::Enqueue(DispatcherAction action) {
    const std::scoped_lock lock(queueLock);
    executionQueue.push_back(std::move(action));
}

// Actions run outside the lock: one that logs must not wait for a thread that is logging its way in here.
void NimbelMainThreadDispatcher::Update() {
    while (const auto action = TakeNext()) action();
}

}  // namespace velmora::foundation
