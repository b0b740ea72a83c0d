/*
 * Turns log entries into analytics events, popup requests and a pause. Once Initialize has been
 * subscribed to, the hook posts entries to the scheduler, and Process splits each into message and
 * stack trace, drops the harmless ones and sorts the rest. It reaches the popups only through the
 * shared subjects and properties of ErrorHandlerProvider.
 */
#include "app_services/errors/error_handler.h"

#include <algorithm>

#include "app_services/api/analytics.h"
#include "app_services/api/event_names.h"
#include "backend/web/request_log.h"
#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "engine/net/http_transport.h"
#include "foundation/pause/pause.h"

namespace velmora::app_services {
namespace {

/// Known and harmless.
constexpr std::string_view WhiteList[]{
    "There is no voice for character",
    "Velmora.Platform.Geoip.CannotSynchronizeGeoipException",
    "DisconnectMessage. Code: 104 Msg: \"ServerLogic\"",
    "Operation RaiseEvent (253) can't be sent because peer is not connected, peer state: Disconnected",
    "error_update_locked_assets_action",
    "is already being activated or deactivated",
    "NimbelWebRequestService.Execute",
};

/// What the web and network stack's failures say. They are read in errors and exceptions, and in any line of the
/// stack's own channel; other plain lines and warnings quote what players wrote, and a nickname like "Kessler"
/// holds "ssl".
constexpr std::string_view NetworkMarkers[]{
    "NetworkNotReachable",
    "Network unreachable",
    "Velmora.Web.Client.Error.NetworkException",
    "Unable to resolve host",
    "Host unreachable",
    "ENETUNREACH",
    "ECONNABORTED",
    "ECONNRESET",
    "timed out",
    "ssl",
    "TLS",
    "certificate",
};

bool ContainsAny(std::string_view message, std::span<const std::string_view> pieces) {
    return std::ranges::any_of(pieces, [&](std::string_view piece) { return text::Contains(message, piece); });
}

bool IsNetworkFailure(const LogEntry& entry, std::string_view message) {
    // The comparison needs LogType to list its members by rising severity.
    const bool isBelieved = entry.type >= LogType::Error || entry.channel == net::NetworkLogChannel;
    return isBelieved && ContainsAny(message, NetworkMarkers);
}

std::size_t FindStackTrace(std::string_view logged) {
    std::size_t start = logged.npos;
    // The first separator of this list that occurs anywhere wins, even if another one stands
    // earlier in the text.
    for (const auto separator : {"\n  at ", "\n\tat ", "\n--- End of stack trace"})
        if (start == logged.npos) start = logged.find(separator);
    // Without a known separator the first line is taken as the message. A break at position 0
    // would leave the message empty, so then nothing is split off and npos is returned.
    if (start == 0 || start == logged.npos) start = logged.find('\n');
    return start == 0 ? logged.npos : start;
}

}  // namespace

ErrorReceivedEvent ExtractMessageAndStack(std::string_view logged) {
    const std::size_t start = FindStackTrace(logged);
    if (start == logged.npos) return {.message = std::string(logged)};
    // In "Failed \n  at Run" the break is at 7. The stack trace starts after it, and the search
    // back from 7 stops at the "d" at 5, so the message is the first 6 characters, "Failed". If
    // only white space precedes the break, npos + 1 wraps to 0 and the message is empty.
    return {.stacktrace = std::string(logged.substr(start + 1)),
            .message = std::string(logged.substr(0, logged.find_last_not_of(" \t\r\n", start) + 1))};
}

Observable<Unit> ErrorHandler::Initialize() {
    return rx::Call([this] {
        hook_.emplace([self = Ref(*this)](const LogEntry& entry) {
            // Requests and answers hold what players wrote.
            if (entry.channel == backend::RequestLog::Tag) return;
            // The entry is handled after the logging call, not inside it. By then the component
            // may be gone or on its way out, hence the check.
            Scheduler::Post([self, entry] {
                if (self && !self->GetObject().IsBeingDestroyed()) Process(entry);
            });
        });
    });
}

void ErrorHandler::Process(const LogEntry& entry) {
    const ErrorReceivedEvent error = ExtractMessageAndStack(entry.message);
    if (ContainsAny(error.message, WhiteList)) return;

    const bool isNetworkFailure = IsNetworkFailure(entry, error.message);
    if (entry.type >= LogType::Error) {
        TagEvent(EventCategories::Technical, isNetworkFailure ? TechnicalEvents::InternetError : TechnicalEvents::Error,
                 {{"type", EnumName(entry.type)}, {"message", error.message}, {"stacktrace", error.stacktrace}});
    }

    // Tested before the type, so an exception caused by the network asks for the connection popup
    // only. A plain line of the network channel also gets a popup and a pause, though no event;
    // any other error below an exception gets the event alone.
    if (isNetworkFailure) {
        ErrorHandlerProvider::GetShowNoInternetPopup().SetAndForceNotify({.show = true});
    } else if (entry.type == LogType::Exception) {
        ErrorHandlerProvider::GetErrorPopupMenuIsOpen().SetAndForceNotify(true);
        ErrorHandlerProvider::OnErrorReceived().OnNext(error);
    } else {
        return;
    }
    foundation::VRPauseNotifierProvider::GetOnPauseAction()->Execute(true, foundation::PauseReason::Error);
}

void ThrowExceptionAfterTimer::Start() {
    // The text matches neither WhiteList nor NetworkMarkers, so once logged as an exception it
    // leads to the error popup.
    rx::Timer(timerSeconds).Subscribe(*this, [] { throw Exception("Test Exception on ThrowExceptionAfterTimer"); });
}

}  // namespace velmora::app_services
