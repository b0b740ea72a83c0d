#pragma once

#include <optional>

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

/// Heard as another player comes into the session or leaves it. Those who are there as it starts, this player among
/// them, come in silently. On the object of the session's runner.
class PlayerArrivalSounds final : public Component {
public:
    Ref<foundation::ILocalizedAudio> joinedAudio;
    Ref<foundation::ILocalizedAudio> leftAudio;

private:
    void OnCreated() override;

    std::optional<std::int64_t> startedIn_;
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
