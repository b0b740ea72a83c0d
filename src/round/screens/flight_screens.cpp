/*
 * Drives the boards from the first announcement of a flight to the countdown to the next. Each
 * board writes its own texts and then calls the OnShow of its base, down to ScreenBase, so the
 * levels of the hierarchy add up. Live values such as the clock and passenger count come from
 * streams subscribed with Showing().
 */
#include "round/screens/flight_screens.h"

#include "engine/ui/text.h"
#include "foundation/random/random_service.h"
#include "round/rules/game_rules_constants.h"
#include "waves/api/waves_provider.h"

namespace velmora::round {
namespace {

using waves::WavesProvider;

waves::WaveData CurrentWave() { return WavesProvider::GetWaveService()->GetCurrentWave(); }

void Announce(AnnouncerMessage message) { EnvironmentProvider::AnnouncerMessage().OnNext(message); }

Observable<Unit> WaitForSecurityReminder() {
    const int seconds = foundation::RandomProvider::GetRandomService()->Range(
        GameRulesConstants::MinDudivizaAnnouncementIntervalSeconds.count(),
        GameRulesConstants::MaxDudivizaAnnouncementIntervalSeconds.count());
    return rx::Timer(Seconds(seconds));
}

}  // namespace

void ScreenWithLevelText::OnShow() {
    currentLevelText->SetText(fmt::format("LEVEL {}", CurrentWave().waveNumber));
    ScreenBase::OnShow();
}

void ScreenBeginShortly::OnShow() {
    currentWaveText->SetText(CurrentWave().GetName());
    ScreenWithLevelText::OnShow();
}

void ScreenWithClock::OnShow() {
    WavesProvider::WaveTimeLeft().Subscribe(
        Showing(), [this](waves::WaveTimeLeft clock) { flightTimeLeftText->SetText(clock.GetTimeWithFormat()); });
    ScreenWithLevelText::OnShow();
}

void ScreenNowBoarding::OnShow() {
    Announce(message_);
    flightNameText->SetText(CurrentWave().GetName());
    rx::CombineLatest(WavesProvider::PassengersEvaluated(), WavesProvider::WaveTotalPassengers())
        .Subscribe(Showing(), [this](std::pair<int, int> counts) {
            remainingPassengersText->SetText(fmt::format("{}/{}", counts.first, counts.second));
        });
    // Defer draws a new wait for each round of Repeat; without it, one random interval would
    // recur. The first reminder also comes only after a full wait.
    rx::Defer(WaitForSecurityReminder).Repeat().Subscribe(Showing(), [] {
        Announce(AnnouncerMessage::DudivizaAnnouncement);
    });
    ScreenWithClock::OnShow();
}

void ScreenWaveResult::OnShow() {
    // Unlike on the other boards, the base goes first here, so the announcer and the scenery are
    // cued after its OnShow has run.
    ScreenWithLevelText::OnShow();
    Announce(message_);
    EnvironmentProvider::EnvironmentEventSubject().OnNext(cue_);
}

void ScreenCountdown::OnShow() {
    const int seconds = int(wait_.count());
    // For a wait of 3 the ticks are -1, 0, 1 and 2, which leave 3, 2, 1 and 0. The -1 shows the
    // full time at once and is silent, 2 and 1 play tickAudio, and 0 plays goAudio. The text has
    // only a seconds field, so the wait should stay under a minute.
    rx::Interval(1s).Take(seconds).StartWith(-1).Subscribe(Showing(), [this, seconds](int tick) {
        const int left = seconds - tick - 1;
        timerText->SetText(fmt::format("00:00:{:02}", left));
        if (tick < 0) return;
        if (const auto& cue = left == 0 ? goAudio : tickAudio) cue->Reproduce();
    });
    ScreenWithLevelText::OnShow();
}

}  // namespace velmora::round
