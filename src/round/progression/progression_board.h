#pragma once

#include "round/progression/progression_slides.h"
#include "round/screens/screen_names.h"
#include "round/screens/screen_view.h"

namespace velmora::round {

/// Tells what a round did to the progression, one slide after another. It starts closed.
class ProgressionBoard final : public Component {
public:
    Ref<WaveProgressionSlideView> waveProgressionSlideView;
    Ref<WaveUnlockedSlideView> waveUnlockedSlideView;
    /// Stays up after the last group is unlocked.
    Ref<Object> soonMoreSlide;
    Seconds returnProgressionTime = 3s;

    /// Waits `pause` before each change of slide.
    Task<> Play(WaveProgressionNotification notification, Seconds pause);
    void Close() { ShowOnly(nullptr); }

private:
    void OnCreated() override { Close(); }
    Task<> TurnTo(Ref<Object> slide, Seconds pause);
    void ShowOnly(const Ref<Object>& slide);
};

/// The progression as one of the boards between two flights. The round waits for it to finish.
class ScreenWaveProgression final : public ScreenBase {
public:
    ScreenWaveProgression() : ScreenBase(ScreenNames::WaveProgression) {}

    Ref<ProgressionBoard> board;

private:
    void OnShow() override;
    Task<> ShowNotification(WaveProgressionNotification notification);
};

/// A progression board of its own, which plays each notification as it comes. It goes when the feature is off.
class WavesProgressionBaseView : public Component {
public:
    Ref<ProgressionBoard> board;

protected:
    /// Decides whether and when to call ListenToNotifications.
    virtual void Init() = 0;
    void ListenToNotifications();

private:
    void Start() final;
};

class WavesProgressionSinglePlayerView final : public WavesProgressionBaseView {
    void Init() override { ListenToNotifications(); }
};

/// Forgets the passengers counted towards the current level.
class ProgressionReset final : public Component {
    void Start() override { WavesProgressionProvider::ProgressionService()->ResetProgression(); }
};

}  // namespace velmora::round
