#pragma once

#include "foundation/audio/localized_audio.h"
#include "round/music/music_controller.h"

namespace velmora::round {

/// Plays the piece that the round asks for. Whether any starts with the scene is up to the scene.
class MusicView final : public Component {
public:
    Ref<foundation::ILocalizedAudio> gameMusicAudioResource;
    Ref<foundation::ILocalizedAudio> victoryMusicAudioResource;
    Ref<foundation::ILocalizedAudio> defeatMusicAudioResource;
    Ref<foundation::ILocalizedAudio> defeatExplosionMusicAudioResource;
    Ref<foundation::ILocalizedAudio> bombMiniGameMusic;
    /// Runs under all the others, and is only ever stopped from here.
    Ref<foundation::ILocalizedAudio> audioAmbientMusic;

private:
    void Start() override;
    void Obey(MusicCommand command) const;
};

}  // namespace velmora::round
