#pragma once

#include "engine/reactive/subject.h"

namespace velmora::mobile {

/// The places the cinematic camera travels between.
struct CameraNodes {
    static constexpr int None = -1;
    static constexpr int Passenger = 0;
    static constexpr int Luggage = 1;
    static constexpr int Face = 2;
    static constexpr int Stamps = 3;
    static constexpr int Dog = 4;
    static constexpr int TakeOff = 5;
    static constexpr int Results = 6;
};

/// The secondary hand has taken a passenger's item that is not a wearable.
struct OnMobileItemGrabbed {};

/// The secondary hand has let such an item go.
struct OnMobileItemReleased {};

/// The player has taken a tool from the inventory into the hand.
struct OnEquipEvent {};

struct MobileProvider {
    /// The node the camera is at or travelling to: one of `CameraNodes`.
    static ReactiveProperty<int> GetCurrentCameraNode();
    static Subject<OnMobileItemGrabbed> OnItemGrabbed();
    static Subject<OnMobileItemReleased> OnItemReleased();
};

struct InventoryEventProvider {
    static Subject<mobile::OnEquipEvent> OnEquipEvent();
};

}  // namespace velmora::mobile
