#pragma once

// Sounds by key, for scenes and templates. `python3 -B tools/bake_sounds` lists the keys; an unknown one throws.
//
//     view.stampAudioResource = AddSound(stamp, "fx/stamp");
//     AddSound(terminal, "music/game", {.playOnAwake = true});

#include "engine/audio/sound_library.h"
#include "foundation/audio/localized_audio.h"

namespace velmora::foundation {

/// What is left unset follows from the sound. Music goes to the music group; music, ambience, the announcer, the
/// tutorials, the news and "fx/ui_..." are heard everywhere; what was baked as a loop, loops.
struct SoundOptions {
    float volume = 1;
    /// Whenever its object becomes active.
    bool playOnAwake = false;
    std::optional<bool> positional;
    std::optional<bool> loop;
    /// For the last sound of a thing: it stays behind when the thing goes, and cleans up after itself.
    bool outlivesParent = false;
};

/// On a child of its own.
LocalizedAudioResource& AddSound(Object& parent, std::string_view key, const SoundOptions& options = {});
/// The same, played now and then; its draws are set on what it returns.
IntervalAudioPlayer& AddIntervalSound(Object& parent, std::string_view key, const SoundOptions& options = {});
/// A bare source on the object itself, set up for this sound, for a component that plays clips on its own.
AudioSource& AddSoundSource(Object& object, std::string_view key, const SoundOptions& options = {});
/// The same with no sound yet, in the effects group: a mouth, a radio.
AudioSource& AddSoundSource(Object& object, const SoundOptions& options = {});

/// For the shared controller.
std::shared_ptr<ClipBase> ClipOf(std::string_view key);
/// On the shared controller: heard everywhere, and "fx/ui_..." also in a pause. Silent before the start-up.
void PlaySound(std::string_view key);

}  // namespace velmora::foundation
