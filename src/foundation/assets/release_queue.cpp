#include "foundation/assets/release_queue.h"

#include "foundation/locator/provider.h"
#include "foundation/pause/pause.h"

namespace velmora::foundation {

std::shared_ptr<ReleaseQueue> ShelvableProvider::GetReleaseQueue() {
    return Provider::Service<ReleaseQueue>("ShelvableProvider.ReleaseQueue");
}

Observable<Unit> ShelvablesReleaseQueueRuntime::Initialize() {
    return rx::Call([this] {
        queue_ = ShelvableProvider::GetReleaseQueue();
        isPaused_ = VRPauseNotifierProvider::GetPaused();
    });
}

void ShelvablesReleaseQueueRuntime::Update() {
    if (!queue_ || queue_->empty() || isPaused_.Value()) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(timeBudgetMs);
    for (int released = 0; released < hardCapPerFrame && !queue_->empty(); ++released) {
        const Releasable item = std::move(queue_->front());
        queue_->pop_front();
        ReleaseOne(item);
        if (std::chrono::steady_clock::now() >= deadline) break;
    }
}

void ShelvablesReleaseQueueRuntime::ReleaseOne(const Releasable& item) {
    try {
        if (const auto* handle = std::get_if<OperationHandle>(&item)) return handle->Release();
        if (const auto& object = std::get<Ref<Object>>(item)) object->Destroy();
    } catch (const std::exception& error) {
        Log::Warning("[ReleaseQueue] {}", error.what());
    }
}

}  // namespace velmora::foundation
