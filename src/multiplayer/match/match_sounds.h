#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/audio/localized_audio.h"

namespace velmora::multiplayer {

/// Warns that the round is running out.
class MultiplayerMusicView final : public Component {
public:
    static constexpr int CountdownSecondsLeft = 10;
    static constexpr int AboutToFinishSecondsLeft = 2;

    Ref<foundation::ILocalizedAudio> countdownAudioResource;
    Ref<foundation::ILocalizedAudio> aboutToFinishAudioResource;

private:
    void Start() override;
    /// Only when the clock still has that far to go.
    void PlayAt(int secondsLeft, const Ref<foundation::ILocalizedAudio>& cue);

    CompositeDisposable clock_;
};

/// Welcomes a player to his very first match, and explains the results after every round.
class MultiplayerAudioTutorialView final : public Component {
public:
    static constexpr auto WelcomedKey = "HasDoneMultiplayerTutorialFtue";

    Ref<AudioSource> audioSource;
    AudioClipPtr welcomeTutorialClip;
    AudioClipPtr endRoundTutorialClip;

private:
    void Start() override;
    void Say(const AudioClipPtr& clip);
};

}  // namespace velmora::multiplayer
