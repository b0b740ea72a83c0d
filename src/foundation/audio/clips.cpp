/*
 * Draws the volume, pitch and clip for each playback and writes them to an audio source.
 */
#include "foundation/audio/clips.h"

#include "engine/core/random.h"

namespace velmora::foundation {

float AudioClipConfig::GetVolume() const { return randomVolume ? Random::Range(volume, maxVolume) : volume; }
float AudioClipConfig::GetPitch() const { return randomPitch ? Random::Range(pitch, maxPitch) : pitch; }

void AudioClipConfig::ApplyTo(AudioSource& source) const {
    source.volume = GetVolume();
    source.pitch = GetPitch();
    source.loop = HasToLoop();
}

// An index outside the list makes at() throw, so an empty list throws too.
AudioClipPtr RandomClips::GetAudioClip() const { return audioClips.at(Random::Range(0, int(audioClips.size()))); }

void SetConfigInAudioSource(AudioSource& source, const ClipBase& clip, const AudioClipConfig& config) {
    config.ApplyTo(source);
    source.SetClip(clip.GetAudioClip());
    // ApplyTo leaves the group alone, so it is set here.
    source.group = config.GetAudioMixerGroup();
}

}  // namespace velmora::foundation
