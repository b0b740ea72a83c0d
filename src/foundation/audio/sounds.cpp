/*
 * Turns a sound's key into a configured source, component or clip. The start of the key picks the
 * mixer group and whether the sound is positional, and the options can override the latter. The
 * two kinds of sound component share one template that builds a child object, while bare sources
 * go straight to AddSource.
 */
#include "foundation/audio/sounds.h"

#include "foundation/audio/audio_controller.h"

namespace velmora::foundation {
namespace {

struct SoundKind {
    std::string_view prefix;
    const AudioMixerGroup* group = &mixer::Effects;
    bool positional = false;
};

/// The first that fits.
constexpr SoundKind Kinds[] = {
    {"music/", &mixer::Music},   {"fx/ui_", &mixer::Interface}, {"ambience/"}, {"announcer/"}, {"tutorial/"}, {"news/"},
    {"", &mixer::Effects, true},
};

// The result is dereferenced unchecked, so the table must hold a fit for whatever key comes in.
// "music/game" stops at the first entry and gets the music group.
const SoundKind& KindOf(std::string_view key) {
    return *std::ranges::find_if(Kinds, [key](const SoundKind& kind) { return key.starts_with(kind.prefix); });
}

AudioSource& AddSource(Object& object, const AudioResourcePtr& sound, const SoundOptions& options) {
    const SoundKind& kind = KindOf(sound ? sound->name : "");
    const BuildScope scope;
    auto& source = object.Add<AudioSource>();
    source.SetResource(sound);
    source.group = kind.group;
    source.volume = options.volume;
    source.playOnAwake = options.playOnAwake;
    source.positional = options.positional.value_or(kind.positional);
    // An explicit false wins over a sound baked as a loop. Without a sound, the test stops before
    // it reads through the null pointer.
    source.loop = options.loop.value_or(sound && sound->loops);
    return source;
}

template <class Sound>
Sound& AddSoundAs(Object& parent, std::string_view key, const SoundOptions& options) {
    // Looked up before the child is added, so an unknown key throws and leaves the parent as it
    // was.
    const auto resource = SoundLibrary::Get(key);
    const BuildScope scope;
    auto& object = parent.AddChild(resource->name);
    auto& source = AddSource(object, resource, options);
    auto& sound = object.Add<Sound>();
    sound.audioSource = source;
    sound.audioResource = resource;
    sound.audioMixerGroup = source.group;
    // The two belong together: a sound that has left its parent no longer goes with it, so it has
    // to destroy its own object at the end.
    sound.unParent = sound.destroyOnFinish = options.outlivesParent;
    return sound;
}

}  // namespace

LocalizedAudioResource& AddSound(Object& parent, std::string_view key, const SoundOptions& options) {
    return AddSoundAs<LocalizedAudioResource>(parent, key, options);
}

IntervalAudioPlayer& AddIntervalSound(Object& parent, std::string_view key, const SoundOptions& options) {
    return AddSoundAs<IntervalAudioPlayer>(parent, key, options);
}

AudioSource& AddSoundSource(Object& object, std::string_view key, const SoundOptions& options) {
    return AddSource(object, SoundLibrary::Get(key), options);
}

AudioSource& AddSoundSource(Object& object, const SoundOptions& options) { return AddSource(object, nullptr, options); }

std::shared_ptr<ClipBase> ClipOf(std::string_view key) {
    const auto sound = SoundLibrary::Get(key);
    std::shared_ptr<ClipBase> clip;
    if (sound->takes.size() == 1) {
        clip = std::make_shared<SingleClip>(sound->takes.front());
    } else {
        clip = std::make_shared<RandomClips>(sound->name, sound->takes);
    }
    const auto* group = KindOf(key).group;
    // Only music fades. Groups are compared by address, which works because the mixer declares
    // them inline, with one address across the program.
    clip->config = AudioClipConfig{.hasFade = group == &mixer::Music, .loop = sound->loops, .audioMixerGroup = group};
    return clip;
}

void PlaySound(std::string_view key) {
    // Made before the controller is checked, so an unknown key throws even when nothing could be
    // heard.
    const auto clip = ClipOf(key);
    if (const auto controller = AudioControllerProvider::GetAudioController()) controller->ReproduceSfx(*clip);
}

}  // namespace velmora::foundation
