#pragma once

#include "engine/assets/assets.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "round/bomb/bomb_button.h"
#include "round/bomb/cable_view.h"
#include "round/bomb/defuse.h"

namespace velmora {
class GrabInteractable;
namespace ui {
class Text;
}
}  // namespace velmora
namespace velmora::foundation {
class LocalizedAudioResource;
}

// The bomb as the player handles it.
namespace velmora::round {

/// The device's sounds.
struct BombViewAudio {
    Ref<foundation::LocalizedAudioResource> minigameStart, successPattern, failedPattern, timerFinished, deactivated,
        timerSeconds, bombExplosion;
};

/// A grabbable bomb with four coloured buttons, a display, a light that warns of the pattern, and four wires.
class BombView final : public Component, public IBombView {
public:
    static constexpr auto SolutionDelay = 350ms;
    static constexpr auto FailDelay = 350ms;

    Ref<ui::Text> displayText;
    Ref<ui::Text> displayTimer;
    Ref<GrabInteractable> interactable;
    ObjectTemplate bombExplodeEffect;
    std::vector<Color> buttonColors;
    std::vector<Ref<BombColoredButton>> lightButtons;
    std::vector<Ref<CableView>> cables;
    std::vector<std::string> colorNames;
    Seconds showAgainTime = 5s;
    Ref<Object> prePatternContainer;
    Seconds prePatternDuration = 2s;
    bool showPrePatternEachTime = true;
    BombViewAudio audio;

    void StartTimer(float seconds) override;
    void SetPuzzle(const std::vector<std::int16_t>& pattern, int solution) override;
    void SetTimer(float seconds) override;
    void Explode() override;
    void Defused() override;
    void StartShowingPattern() override;
    void ShowPatternSolved() override;
    void ShowFail() override;
    Observable<Unit> OnBombGrabbed() const override { return grabbed_; }
    Observable<Unit> OnBombReleased() const override { return released_; }
    Observable<Unit> PreExplode() override;

    bool IsPuzzleFinished() const { return puzzleFinished_; }
    /// The wire that the solution names, once it is shown.
    int Solution() const { return solution_; }

private:
    void OnCreated() override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

    void OnButtonPressed(int index);
    void ShowPatternAgain();
    void Stop();
    void RunPrePattern();
    void RunPatternDisplay();
    void ShowSolution();
    void AllLightsOff();
    void SetLight(int index, bool on);
    void EnableButtons(bool enabled);
    /// Its buttons and wires answer a finger only while it is held.
    void SetKeysReachable(bool reachable);

    std::unique_ptr<BombPresenter> presenter_;
    std::vector<std::int16_t> pattern_;
    int solution_ = 0;
    CompositeDisposable patternDisplay_;
    CompositeDisposable prePatternDisplay_;
    /// What a wrong press has set going.
    CompositeDisposable failSteps_;
    Subject<> grabbed_, released_;
    Seconds showAgainTimeLeft_{0};
    bool puzzleFinished_ = false;
    bool reproduceSecondsAudio_ = true;
};

}  // namespace velmora::round
