#pragma once

#include <deque>
#include <variant>

#include "engine/assets/assets.h"
#include "foundation/runtime/runtime.h"

namespace velmora::foundation {

/// A handle to release, or an object to destroy. One that is gone already is no harm.
using Releasable = std::variant<OperationHandle, Ref<Object>>;
using ReleaseQueue = std::deque<Releasable>;

struct ShelvableProvider {
    /// Whoever puts something here gives it up.
    static std::shared_ptr<ReleaseQueue> GetReleaseQueue();
};

/// Empties the release queue a little each frame, so that releases never pile up in one.
class ShelvablesReleaseQueueRuntime final : public VRRuntimeBehaviour {
public:
    float timeBudgetMs = 1;
    int hardCapPerFrame = 12;

    Observable<Unit> Initialize() override;

private:
    void Update() override;
    static void ReleaseOne(const Releasable& item);

    std::shared_ptr<ReleaseQueue> queue_;
    ReactiveProperty<bool> isPaused_;
};

}  // namespace velmora::foundation
