/*
 * Drives coroutines from wait to wait. A fiber resumes a handle, reports once the root is done,
 * and destroys the frames when its sink has closed and nothing runs. A stream awaiter parks a
 * coroutine until its stream ends, then resumes it through the fiber.
 */
#include "engine/reactive/task.h"

namespace velmora::detail {

Fiber::Fiber(std::coroutine_handle<> root, stream::SinkPtr sink, std::function<void()> report)
    : root_(root), sink_(std::move(sink)), report_(std::move(report)) {}

void Fiber::Launch() {
    sink_->OnEnded([self = shared_from_this()] { self->DestroyIfIdle(); });
    if (root_) Resume(root_);
}

void Fiber::Resume(std::coroutine_handle<> waiting) {
    // A task may end its own owner. It then runs on to its next wait, and is destroyed there.
    const auto self = shared_from_this();
    running_ = true;
    waiting.resume();
    if (root_.done()) report_();
    running_ = false;
    if (IsCancelled()) DestroyIfIdle();
}

void Fiber::DestroyIfIdle() {
    if (!running_ && root_) std::exchange(root_, nullptr).destroy();
}

bool StreamAwaiter::Wait(Fiber& fiber, std::coroutine_handle<> waiting) {
    const auto finish = [this, &fiber, waiting] {
        finished_ = true;
        if (suspended_) fiber.Resume(waiting);
    };
    const auto fail = [this, finish](const Error& error) {
        error_ = error;
        finish();
    };
    subscription_ = stream::Subscribe(source_, fiber.GetOwner(),
                                      {[this](stream::Value value) { last_ = box_(value); }, fail, finish});
    // A stream that ends within Subscribe finds suspended_ still false and resumes nobody;
    // returning false here lets the coroutine carry straight on. A cancelled one stays suspended,
    // so that its frame can be destroyed.
    return suspended_ = !finished_ || fiber.IsCancelled();
}

stream::Value StreamAwaiter::Result(bool needsValue) const {
    if (error_) error_->Throw();
    if (needsValue && !last_) throw InvalidOperationException("The stream completed without a value");
    return last_.get();
}

}  // namespace velmora::detail
