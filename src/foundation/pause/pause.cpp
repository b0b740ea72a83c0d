/*
 * Combines the separate reasons for a pause into one shared flag. The action stores the caller's
 * reason through PauseService, asks whether any reason still holds and publishes the answer on the
 * paused property. Provider keeps one instance of each part, so all callers work on the same
 * state.
 */
#include "foundation/pause/pause.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "foundation/locator/provider.h"

namespace velmora::foundation {
namespace {

class OnPauseAction final : public IOnPauseAction {
public:
    void Execute(bool paused, PauseReason reason) override {
        Log::Info("[OnPauseAction] Paused notified as {0} for {1}", paused ? "True" : "False", EnumName(reason));
        pauseService_->UpdatePauseReason(reason, paused);
        // Must follow the update, since it reads the stored reasons. If Error and FTUE are both
        // set and Error is cleared, the published value is still true.
        paused_.SetAndForceNotify(pauseService_->HasPauseReason());
    }

private:
    // Both are looked up once, at construction. An action kept across Provider::Flush goes on
    // using the old service and property, so fetch it again afterwards.
    const std::shared_ptr<PauseService> pauseService_ = VRPauseNotifierProvider::GetPauseService();
    const ReactiveProperty<bool> paused_ = VRPauseNotifierProvider::GetPaused();
};

}  // namespace

bool PauseService::HasPauseReason() const {
    // A cleared reason stays in the map as false, so the values must be tested, not whether the
    // map is empty.
    return std::ranges::any_of(repository_->Get(), [](const auto& reason) { return reason.second; });
}

std::shared_ptr<LocalPauseReasonsRepository> VRPauseNotifierProvider::GetPauseReasonRepository() {
    return Provider::Service<LocalPauseReasonsRepository>("VRPauseNotifierProvider.IPauseReasonsRepository");
}

std::shared_ptr<PauseService> VRPauseNotifierProvider::GetPauseService() {
    // Service cannot be used here, because PauseService has no default constructor and needs the
    // shared repository.
    return Provider::GetOrInstanciate<PauseService>(
        [] { return std::make_shared<PauseService>(GetPauseReasonRepository()); },
        "VRPauseNotifierProvider.IPauseService");
}

ReactiveProperty<bool> VRPauseNotifierProvider::GetPaused() {
    return Provider::Shared<ReactiveProperty<bool>>("VRPauseNotifierProvider.GetPaused");
}

std::shared_ptr<IOnPauseAction> VRPauseNotifierProvider::GetOnPauseAction() {
    return Provider::Service<OnPauseAction>();
}

}  // namespace velmora::foundation
