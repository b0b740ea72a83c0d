#pragma once

#include "engine/reactive/subject.h"

namespace velmora::items {

/// Brings the suitcase out of the tunnel, if one waits there.
struct OnPressLuggageScanButton {};

struct OnLuggageOpenedEvent {};

struct LuggageInspectionProvider {
    static Subject<OnPressLuggageScanButton> OnPressLuggageScanButtonEvent();
};

struct LuggageInspectionEventsProvider {
    static Subject<items::OnLuggageOpenedEvent> OnLuggageOpenedEvent();
};

}  // namespace velmora::items
