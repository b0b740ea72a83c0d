/*
 * Declares the shared channels for the wand: show and hide pass as momentary events, while its
 * grab state is kept as a value.
 */
#pragma once

#include "engine/reactive/subject.h"

namespace velmora::items {

/// Shows or hides the wand.
struct ToggleScannerEvent {
    bool isOn = false;
};

struct ScannerGrabEvent {
    bool isGrabbed = false;

    bool operator==(const ScannerGrabEvent&) const = default;
};

struct ScannerProvider {
    static Subject<ToggleScannerEvent> OnToggleScannerEvent();
    static ReactiveProperty<ScannerGrabEvent> OnScannerGrabEvent();
};

}  // namespace velmora::items
