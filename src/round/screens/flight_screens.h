#pragma once

#include "foundation/audio/localized_audio.h"
#include "round/api/environment.h"
#include "round/screens/screen_names.h"
#include "round/screens/screen_view.h"

namespace velmora::ui {
class Text;
}

// The boards that follow a flight from its announcement to the next.
namespace velmora::round {

/// A board that names the current level.
class ScreenWithLevelText : public ScreenBase {
public:
    using ScreenBase::ScreenBase;

    Ref<ui::Text> currentLevelText;

protected:
    void OnShow() override;
};

class ScreenBeginShortly final : public ScreenWithLevelText {
public:
    ScreenBeginShortly() : ScreenWithLevelText(ScreenNames::BeginShortly) {}

    Ref<ui::Text> currentWaveText;

private:
    void OnShow() override;
};

/// A board with the running wave clock.
class ScreenWithClock : public ScreenWithLevelText {
public:
    using ScreenWithLevelText::ScreenWithLevelText;

    Ref<ui::Text> flightTimeLeftText;

protected:
    void OnShow() override;
};

/// The flight, the clock and the passenger count, with a security reminder over the speakers now and then.
class ScreenNowBoarding : public ScreenWithClock {
public:
    ScreenNowBoarding() : ScreenNowBoarding(ScreenNames::NowBoarding, AnnouncerMessage::BoardingOpen) {}

    Ref<ui::Text> flightNameText;
    Ref<ui::Text> remainingPassengersText;

protected:
    ScreenNowBoarding(std::string name, AnnouncerMessage message)
        : ScreenWithClock(std::move(name)), message_(message) {}

private:
    void OnShow() override;

    AnnouncerMessage message_;
};

class ScreenNowFinalCall final : public ScreenNowBoarding {
public:
    ScreenNowFinalCall() : ScreenNowBoarding(ScreenNames::FinalCall, AnnouncerMessage::FinalCall) {}
};

class ScreenBombAlert final : public ScreenWithClock {
public:
    ScreenBombAlert() : ScreenWithClock(ScreenNames::BombAlert) {}
};

/// Says how the wave ended, and has the announcer and the scenery say it too.
class ScreenWaveResult : public ScreenWithLevelText {
protected:
    ScreenWaveResult(std::string name, AnnouncerMessage message, EnvironmentEvent cue)
        : ScreenWithLevelText(std::move(name)), message_(message), cue_(cue) {}

private:
    void OnShow() override;

    AnnouncerMessage message_;
    EnvironmentEvent cue_;
};

class ScreenMissionCompleted final : public ScreenWaveResult {
public:
    ScreenMissionCompleted()
        : ScreenWaveResult(ScreenNames::MissionCompleted, AnnouncerMessage::MissionComplete, EnvironmentEvent::Win) {}
};

class ScreenTimesUp final : public ScreenWaveResult {
public:
    ScreenTimesUp() : ScreenWaveResult(ScreenNames::TimesUp, AnnouncerMessage::TimesUp, EnvironmentEvent::TimesUp) {}
};

class ScreenPlaneExploded final : public ScreenWaveResult {
public:
    ScreenPlaneExploded()
        : ScreenWaveResult(ScreenNames::PlaneExploded, AnnouncerMessage::GameOver, EnvironmentEvent::Explode) {}
};

/// Counts the seconds to the next flight or the new game, and stays at zero.
class ScreenCountdown final : public ScreenWithLevelText {
public:
    ScreenCountdown(std::string name, std::chrono::seconds wait) : ScreenWithLevelText(std::move(name)), wait_(wait) {}

    Ref<ui::Text> timerText;
    /// Each second that goes, then the last; either may be empty. The page comes up silent.
    Ref<foundation::ILocalizedAudio> tickAudio;
    Ref<foundation::ILocalizedAudio> goAudio;

private:
    void OnShow() override;

    std::chrono::seconds wait_;
};

}  // namespace velmora::round
