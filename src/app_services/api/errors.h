/*
 * Gives the popups their error state: a subject passes on received errors, and two reactive
 * properties hold whether the error popup is open and whether the no-internet popup should show.
 */
#pragma once

#include <string>

#include "engine/reactive/subject.h"

namespace velmora::app_services {

/// An unhandled exception, as the error popup shows it.
struct ErrorReceivedEvent {
    std::string stacktrace;
    std::string message;
};

struct ShowNoInternetPopup {
    bool show = false;

    bool operator==(const ShowNoInternetPopup&) const = default;
};

struct ErrorHandlerProvider {
    static Subject<ErrorReceivedEvent> OnErrorReceived();
    static ReactiveProperty<bool> GetErrorPopupMenuIsOpen();
    static ReactiveProperty<ShowNoInternetPopup> GetShowNoInternetPopup();
};

}  // namespace velmora::app_services
