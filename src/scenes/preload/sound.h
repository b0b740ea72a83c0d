#pragma once

#include "foundation/audio/audio_controller.h"

namespace velmora::scenes {

/// The shared audio controller and the click of the buttons. Gives the start-up behaviour that registers it.
foundation::AudioControllerRuntimeVRWrapper& AddAudioController(Object& services);

}  // namespace velmora::scenes
