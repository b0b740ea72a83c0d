/*
 * Shows the player what a round did to the progression, as a timed sequence of slides. The board
 * is driven in two ways: ScreenWaveProgression plays the last notification when it is shown and
 * then reports that it has finished, while WavesProgressionBaseView plays notifications as they
 * are published and reports nothing.
 */
#include "round/progression/progression_board.h"

#include "app_services/api/analytics.h"
#include "app_services/api/feature_toggles.h"

namespace velmora::round {
namespace {

constexpr auto PauseBetweenSlides = 1s;

void TagDisplay(const WaveProgressionNotification& notification) {
    app_services::TagEvent(app_services::EventCategories::Gameplay, "progression_display_popup",
                           {{"current_wave", notification.currentWave},
                            {"no_progress", notification.NoProgress()},
                            {"wave_unlocked", notification.waveUnlocked.value_or("")},
                            {"current_passengers", notification.currentPassengers},
                            {"current_passengers_needed", notification.currentPassengersNeeded},
                            {"previous_passengers", notification.previousPassengers},
                            {"wave_completed", notification.WaveCompleted()},
                            {"previous_passengers_needed", notification.previousPassengersNeeded}});
}

}  // namespace

// Takes the notification by value, so that the coroutine keeps its own copy across the waits, when
// a caller's reference may be gone.
Task<> ProgressionBoard::Play(WaveProgressionNotification notification, Seconds pause) {
    co_await TurnTo(waveProgressionSlideView->GetObject(), pause);
    co_await waveProgressionSlideView->Show(notification);

    if (notification.waveUnlocked) {
        co_await TurnTo(waveUnlockedSlideView->GetObject(), pause);
        co_await waveUnlockedSlideView->Show(*notification.waveUnlocked);
        if (notification.IsTop()) {
            co_await TurnTo(soonMoreSlide, pause);
        } else {
            // Below the top level the progress slide returns for returnProgressionTime, so that
            // the sequence ends on the new level's count.
            co_await TurnTo(waveProgressionSlideView->GetObject(), pause);
            co_await rx::Timer(returnProgressionTime);
        }
    }
    // At the top level the board is not cleared: the last slide stays up.
    if (!notification.IsTop()) co_await TurnTo(nullptr, pause);
}

Task<> ProgressionBoard::TurnTo(Ref<Object> slide, Seconds pause) {
    // With a pause of zero no timer is awaited at all, and the slide changes at once.
    if (pause > 0s) co_await rx::Timer(pause);
    ShowOnly(slide);
}

void ProgressionBoard::ShowOnly(const Ref<Object>& slide) {
    // A null slide equals none of the three, so all of them go dark; Close relies on this. All
    // three references must be set, since each is dereferenced.
    for (Object* each : {&waveProgressionSlideView->GetObject(), &waveUnlockedSlideView->GetObject(), &*soonMoreSlide})
        each->SetActive(each == slide.Get());
}

void ScreenWaveProgression::OnShow() {
    ScreenBase::OnShow();
    // An earlier run may have ended with a slide still up, so the board is cleared before the
    // first pause.
    board->Close();
    ShowNotification(WavesProgressionProvider::ProgressionService()->GetLastWaveNotification()).Start(Showing());
}

Task<> ScreenWaveProgression::ShowNotification(WaveProgressionNotification notification) {
    // Never within the call that showed the board: the round starts listening only after that.
    if (notification.NoProgress()) {
        co_await rx::NextFrame();
    } else {
        co_await board->Play(notification, PauseBetweenSlides);
    }
    // Sent on both paths, even when there was nothing to show, because the round waits for it.
    WavesProgressionProvider::OnProgressionNotificationFinished().OnNext();
}

void WavesProgressionBaseView::Start() {
    app_services::IsFeatureEnabled(app_services::FeatureTogglesIds::IsProgressionWaveEnabled) ? Init()
                                                                                              : GetObject().Destroy();
}

void WavesProgressionBaseView::ListenToNotifications() {
    WavesProgressionProvider::WaveProgressionNotification().Subscribe(
        *this, [this](const WaveProgressionNotification& notification) {
            // Tagged before the check, so rounds without progress are recorded too, although no
            // slide is played for them.
            TagDisplay(notification);
            if (!notification.NoProgress()) board->Play(notification, 0s).Start(*this);
        });
}

}  // namespace velmora::round
