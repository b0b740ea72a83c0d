#include "engine/reactive/disposable.h"

#include <utility>

#include "engine/core/log.h"

namespace velmora {
namespace {

class ActionState final : public Disposable::State {
public:
    explicit ActionState(std::function<void()> action) : action_(std::move(action)) {}

private:
    void OnDisposed() override { Guarded(std::exchange(action_, nullptr)); }

    std::function<void()> action_;
};

}  // namespace

void Disposable::State::Dispose() {
    if (!std::exchange(disposed_, true)) OnDisposed();
}

Disposable::Disposable(std::function<void()> onDisposed)
    : state_(std::make_shared<ActionState>(std::move(onDisposed))) {}

void Disposable::Dispose() const {
    // The copy keeps the state alive should disposing drop this very handle.
    if (const auto state = state_) state->Dispose();
}

void Owner::Own(Disposable disposable) {
    if (ended_) return disposable.Dispose();
    // Finished entries are swept when the list would grow, so a long-lived owner stays small.
    if (owned_.size() == owned_.capacity()) std::erase_if(owned_, std::mem_fn(&Disposable::IsDisposed));
    owned_.push_back(std::move(disposable));
}

void Owner::ClearOwned() {
    for (const auto& disposable : std::exchange(owned_, {})) disposable.Dispose();
}

void Owner::EndOwned() {
    ended_ = true;
    ClearOwned();
}

}  // namespace velmora
