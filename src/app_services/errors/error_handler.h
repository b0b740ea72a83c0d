#pragma once

#include <optional>

#include "app_services/api/errors.h"
#include "foundation/runtime/runtime.h"

namespace velmora::app_services {

/// Parts a log message from the stack trace that follows it, if any.
ErrorReceivedEvent ExtractMessageAndStack(std::string_view logged);

/// Watches the log. Errors go to analytics; a network failure or an unhandled exception pauses the game and asks
/// for its popup.
class ErrorHandler final : public foundation::VRRuntimeBehaviour {
public:
    Observable<Unit> Initialize() override;

private:
    void OnDestroyed() override { hook_.reset(); }
    static void Process(const LogEntry& entry);

    std::optional<LogHook> hook_;
};

/// Tries the error popup out.
class ThrowExceptionAfterTimer final : public Component {
public:
    Seconds timerSeconds = 5s;

private:
    void Start() override;
};

}  // namespace velmora::app_services
