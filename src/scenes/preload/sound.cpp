/*
 * Puts the button sounds, the music controller and its start-up wrapper on one child object, and
 * returns the wrapper so that the caller can list it.
 */
#include "scenes/preload/sound.h"

#include "foundation/audio/audio_widgets.h"
#include "foundation/audio/sounds.h"

namespace velmora::scenes {

using namespace foundation;

AudioControllerRuntimeVRWrapper& AddAudioController(Object& services) {
    auto& audio = services.AddChild("AudioController");
    auto& controls = audio.Add<ControlClickSound>();
    controls.sfx = ClipOf("fx/ui_click");
    controls.hoverSfx = ClipOf("fx/ui_hover");

    auto& controller = audio.Add<AudioController>();
    // Not positional, so the music doesn't depend on where the listener stands.
    controller.firstMusicAudioSource = AddSoundSource(audio, {.positional = false});
    controller.secondMusicAudioSource = AddSoundSource(audio, {.positional = false});

    auto& wrapper = audio.Add<AudioControllerRuntimeVRWrapper>();
    wrapper.runtime = controller;
    return wrapper;
}

}  // namespace velmora::scenes
