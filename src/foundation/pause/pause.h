#pragma once

#include <map>
#include <memory>

#include "engine/reactive/subject.h"

namespace velmora::foundation {

enum class PauseReason {
    PlayerPause,
    Error,
    ApplicationFocus,
    ApplicationPause,
    ApplicationInputFocus,
    HMDUnmounted,
    FTUE
};

/// The last word of each party that can pause the game.
class LocalPauseReasonsRepository {
public:
    void Set(PauseReason reason, bool status) { pauseReasonsStatus_[reason] = status; }
    const std::map<PauseReason, bool>& Get() const { return pauseReasonsStatus_; }

private:
    std::map<PauseReason, bool> pauseReasonsStatus_;
};

class PauseService {
public:
    explicit PauseService(std::shared_ptr<LocalPauseReasonsRepository> repository)
        : repository_(std::move(repository)) {}

    void UpdatePauseReason(PauseReason reason, bool status) { repository_->Set(reason, status); }
    bool HasPauseReason() const;

private:
    std::shared_ptr<LocalPauseReasonsRepository> repository_;
};

/// Sets or clears the caller's own reason. The game is paused while any reason holds.
class IOnPauseAction {
public:
    virtual ~IOnPauseAction() = default;
    virtual void Execute(bool paused, PauseReason reason) = 0;
};

struct VRPauseNotifierProvider {
    static std::shared_ptr<LocalPauseReasonsRepository> GetPauseReasonRepository();
    static std::shared_ptr<PauseService> GetPauseService();
    /// Notifies at every call of the pause action, also when the value stays.
    static ReactiveProperty<bool> GetPaused();
    static std::shared_ptr<IOnPauseAction> GetOnPauseAction();
};

}  // namespace velmora::foundation
