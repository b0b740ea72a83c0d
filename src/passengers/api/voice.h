#pragma once

#include <string>

#include "engine/reactive/subject.h"

namespace velmora::passengers {

/// Asks the passenger at the desk for his line for a moment, such as "greetings" or "open_luggage".
struct GenericAudioRequest {
    std::string audioMoment;
    bool unique = false;  ///< Said at most once by each passenger.
};

/// Asks him for his remark on an item that the officer has picked up.
struct OnGrabItemVoiceAudioRequest {
    std::string toolName;
};

struct PassengerVoiceProvider {
    static Subject<GenericAudioRequest> OnGenericAudioRequest();
    static Subject<passengers::OnGrabItemVoiceAudioRequest> OnGrabItemVoiceAudioRequest();
};

}  // namespace velmora::passengers
