/*
 * Gives a multiplayer match its sounds: players coming and going, the warnings near a round's end
 * and the spoken tutorial. Each component subscribes as it is created or started, and the runner's
 * events or the shared phase and snapshot drive it from then on. The warnings sit in a container
 * of their own, which each phase change empties.
 */
#include "multiplayer/match/match_sounds.h"

#include "engine/core/time.h"
#include "engine/device/preferences.h"
#include "engine/net/network_runner.h"
#include "multiplayer/match/match_snapshot.h"

namespace velmora::multiplayer {

void PlayerArrivalSounds::OnCreated() {
    const auto& runner = *GetObject().Get<net::NetworkRunner>();
    // Everybody in the session as it starts is reported in the one frame.
    runner.OnPlayerJoined().Subscribe(*this, [this](net::PlayerId) {
        // While startedIn_ is empty both sides are equal, so the first join is silent and records
        // its frame. If that is frame 120, others in 120 stay silent too and one in 300 is heard.
        if (Time::Frame() != startedIn_.value_or(Time::Frame())) {
            joinedAudio->Reproduce();
        } else {
            startedIn_ = Time::Frame();
        }
    });
    runner.OnPlayerLeft().Subscribe(*this, [this](net::PlayerId) { leftAudio->Reproduce(); });
}

void MultiplayerMusicView::Start() {
    Phases().Subscribe(*this, [this](MultiplayerMatchState phase) {
        // Drops cues still waiting from the phase just left; they would otherwise go off on the
        // clock of a later phase.
        clock_.Clear();
        if (phase != MultiplayerMatchState::Round) return;
        PlayAt(CountdownSecondsLeft, countdownAudioResource);
        PlayAt(AboutToFinishSecondsLeft, aboutToFinishAudioResource);
    });
}

void MultiplayerMusicView::PlayAt(int secondsLeft, const Ref<foundation::ILocalizedAudio>& cue) {
    const auto isDue = [secondsLeft](const MatchStateInformation& match) { return match.secondsLeft <= secondsLeft; };
    // Joining with 8 seconds left skips the cue for 10 and still arms the one for 2. Take(1) keeps
    // it from repeating at each lower second.
    if (!isDue(Snapshot().Value())) Snapshot().Where(isDue).Take(1).Subscribe(clock_, [cue] { cue->Reproduce(); });
}

void MultiplayerAudioTutorialView::Start() {
    // Subscribed before the early return, so that returning players hear the results explained
    // too.
    WhenPhaseIs(MultiplayerMatchState::Results).Subscribe(*this, [this] { Say(endRoundTutorialClip); });
    if (Preferences::GetInt(WelcomedKey) == 1) return;
    Preferences::SetInt(WelcomedKey, 1);
    Say(welcomeTutorialClip);
}

void MultiplayerAudioTutorialView::Say(const AudioClipPtr& clip) {
    audioSource->SetClip(clip);
    audioSource->Play();
}

}  // namespace velmora::multiplayer
