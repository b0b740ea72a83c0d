#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace velmora::foundation {

/// Takes work from any thread to the main one.
class IThreadDispatcher {
public:
    using DispatcherAction = std::function<void()>;

    virtual ~IThreadDispatcher() = default;
    virtual void Enqueue(Task<> action) = 0;
    virtual void Enqueue(DispatcherAction action) = 0;
};

/// Empties the process-wide queue once a frame, in order. An action queued by an action runs in the same frame.
class NimbelMainThreadDispatcher final : public Component, public IThreadDispatcher {
public:
    /// Main thread only. Makes the dispatcher's object when there is none.
    static NimbelMainThreadDispatcher& Instance();

    void Enqueue(Task<> action) override;
    void Enqueue(DispatcherAction action) override;

private:
    void Update() override;

    static inline Ref<NimbelMainThreadDispatcher> instance_;
};

}  // namespace velmora::foundation
