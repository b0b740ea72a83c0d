/*
 * Turns the presenter's orders into lights, text and sounds, and passes grabs, releases and button
 * presses back to it. The presenter hands over the pattern while OnCreated builds it, so the
 * puzzle is known before a grab can start the show. The show then repeats by itself: the colours
 * one by one, a wait that Update counts down, and the colours again, until a press stops it.
 * ShowSolution ends the puzzle for good, whether it was solved, the bomb was defused or the time
 * ran out.
 */
#include "round/bomb/bomb_view.h"

#include "engine/interaction/grab_interactable.h"
#include "engine/ui/text.h"
#include "foundation/audio/localized_audio.h"

namespace velmora::round {
namespace {

constexpr auto LitTime = 800ms;
constexpr auto DarkTime = 200ms;
constexpr auto ShowAgainAfterFail = 1s;

std::string SecondsText(float seconds) { return fmt::format("{}", int(seconds)); }

}  // namespace

void BombView::OnCreated() {
    std::vector<ICableView*> wires;
    for (const auto& cable : cables) wires.push_back(cable.Get());
    // The order of the wires matters: a wire's place in this list is the number the presenter
    // compares with the solution when it is cut.
    presenter_ = BombPresenter::With(*this, wires);
    interactable->OnSelectEntered().Subscribe(*this, [this] {
        SetKeysReachable(true);
        grabbed_.OnNext();
    });
    interactable->OnSelectExited().Subscribe(*this, [this] {
        SetKeysReachable(false);
        released_.OnNext();
    });
    // Nobody holds the bomb yet, so its keys start out of reach until the first grab.
    SetKeysReachable(false);
}

void BombView::SetKeysReachable(bool reachable) {
    for (const auto& button : lightButtons) button->button->SetRegistered(reachable);
    for (const auto& cable : cables) {
        if (cable->tapInteractable) cable->tapInteractable->SetRegistered(reachable);
    }
}

void BombView::Start() {
    // Button i and wire i take the same colour, so one number stands for a pattern entry, a button
    // and a wire. Each button needs an entry in buttonColors, as at() throws past the end.
    for (int i = 0; i < int(lightButtons.size()); ++i) {
        auto& button = *lightButtons[std::size_t(i)];
        button.SetColor(buttonColors.at(std::size_t(i)));
        button.OnButtonPressed().Subscribe(*this, [this, i] { OnButtonPressed(i); });
        button.OnButtonReleased().Subscribe(*this, [this, i] {
            if (!puzzleFinished_) SetLight(i, false);
        });
        if (i < int(cables.size())) cables[std::size_t(i)]->SetColor(buttonColors.at(std::size_t(i)));
    }
}

// Zero means that no repeat is due. ShowPatternAgain goes through Stop, which sets the wait back
// to zero, so each wait leads to one repeat.
void BombView::Update() {
    if (showAgainTimeLeft_ <= 0s) return;
    showAgainTimeLeft_ -= Time::Delta();
    if (showAgainTimeLeft_ <= 0s) ShowPatternAgain();
}

void BombView::OnDestroyed() {
    Stop();
    failSteps_.Dispose();
    if (presenter_) presenter_->Dispose();
}

void BombView::SetPuzzle(const std::vector<std::int16_t>& pattern, int solution) {
    pattern_ = pattern;
    solution_ = solution;
}

void BombView::ShowPatternAgain() {
    Stop();
    showPrePatternEachTime ? RunPrePattern() : RunPatternDisplay();
}

// Cancels the whole show, including the wait for its repeat. It leaves failSteps_ alone, so a
// replay that a wrong press has scheduled survives it.
void BombView::Stop() {
    showAgainTimeLeft_ = 0s;
    AllLightsOff();
    patternDisplay_.Clear();
    prePatternDisplay_.Clear();
    // A press ends the warning too.
    if (prePatternContainer) prePatternContainer->SetActive(false);
}

void BombView::RunPrePattern() {
    // The countdown goes on silently during the show; the ticks are heard again when the pattern
    // ends or a button is pressed.
    reproduceSecondsAudio_ = false;
    Stop();
    if (prePatternContainer) prePatternContainer->SetActive(true);
    rx::Timer(prePatternDuration).Subscribe(prePatternDisplay_, [this] {
        if (prePatternContainer) prePatternContainer->SetActive(false);
        RunPatternDisplay();
    });
}

// Every timer is set at once, each counted from now. A step lasts 1 s, 200 ms dark and 800 ms lit,
// so three colours light up at 0.2, 1.2 and 2.2 s, and go out at 1, 2 and 3 s. They share
// patternDisplay_, so that clearing it drops whatever is left of the show.
void BombView::RunPatternDisplay() {
    AllLightsOff();
    const Seconds step = DarkTime + LitTime;
    for (int k = 0; k < int(pattern_.size()); ++k) {
        const int color = pattern_[std::size_t(k)];
        // A colour that comes twice in a row blinks.
        if (k > 0) rx::Timer(step * k).Subscribe(patternDisplay_, [this] { AllLightsOff(); });
        rx::Timer(step * k + DarkTime).Subscribe(patternDisplay_, [this, color] {
            SetLight(color, true);
            lightButtons.at(std::size_t(color))->PlaySfx();
        });
    }
    rx::Timer(step * int(pattern_.size())).Subscribe(patternDisplay_, [this] {
        AllLightsOff();
        reproduceSecondsAudio_ = true;
        showAgainTimeLeft_ = showAgainTime;
    });
}

void BombView::StartShowingPattern() {
    if (puzzleFinished_) return;
    rx::EndOfFrame().Subscribe(*this, [this] { foundation::Play(audio.minigameStart); });
    RunPrePattern();
}

// Stop puts out all lights, so the pressed one is lit after it. The presenter comes last because
// it may call ShowFail at once, which has to override the ticking sound switched on here. After a
// correct press no repeat is due: only a mistake brings the pattern back.
void BombView::OnButtonPressed(int index) {
    if (puzzleFinished_) return;
    reproduceSecondsAudio_ = true;
    Stop();
    SetLight(index, true);
    lightButtons.at(std::size_t(index))->PlaySfx();
    presenter_->PressButton(index);
}

// The buttons are dead for 350 ms, then the failure sound plays, and the pattern returns a second
// later, 1.35 s after the mistake.
void BombView::ShowFail() {
    EnableButtons(false);
    reproduceSecondsAudio_ = false;
    failSteps_.Clear();
    rx::Timer(FailDelay).Subscribe(failSteps_, [this] {
        EnableButtons(true);
        foundation::Play(audio.failedPattern);
        rx::Timer(ShowAgainAfterFail).Subscribe(failSteps_, [this] { ShowPatternAgain(); });
    });
}

void BombView::ShowPatternSolved() {
    EnableButtons(false);
    failSteps_.Clear();
    rx::Timer(SolutionDelay).Subscribe(*this, [this] {
        foundation::Play(audio.successPattern);
        ShowSolution();
    });
}

void BombView::ShowSolution() {
    reproduceSecondsAudio_ = false;
    Stop();
    // From here on presses are ignored, and releases no longer touch the lights.
    puzzleFinished_ = true;
    // Nothing that a wrong press set going may start the pattern again.
    failSteps_.Clear();
    EnableButtons(false);
    if (solution_ < int(lightButtons.size())) lightButtons[std::size_t(solution_)]->SetDefuseLightOn();
    const std::string& name = solution_ < int(colorNames.size()) ? colorNames[std::size_t(solution_)] : "";
    displayText->SetText(fmt::format("Cut {} wire", name));
}

void BombView::StartTimer(float seconds) {
    displayText->SetText("Solve pattern");
    displayTimer->SetText(SecondsText(seconds));
    foundation::Play(audio.timerSeconds);
}

// Called as the countdown runs. The number always changes, but the tick is heard only while no
// pattern is being shown.
void BombView::SetTimer(float seconds) {
    displayTimer->SetText(SecondsText(seconds));
    if (reproduceSecondsAudio_) foundation::Play(audio.timerSeconds);
}

// ShowSolution writes its own text on the display, so the final word has to be set after it.
void BombView::Defused() {
    ShowSolution();
    displayText->SetText("Defused");
    displayTimer->GetObject().SetActive(false);
    foundation::Play(audio.deactivated);
}

// The result fires when the last warning has been heard, and the presenter waits for it before it
// reports the explosion. With no sound set, the wait is zero.
Observable<Unit> BombView::PreExplode() {
    reproduceSecondsAudio_ = false;
    ShowSolution();
    foundation::Play(audio.timerFinished);
    displayText->SetText("Bye bye");
    displayTimer->GetObject().SetActive(false);
    return rx::Timer(audio.timerFinished ? audio.timerFinished->Length() : 0s);
}

void BombView::Explode() {
    if (const auto& sound = audio.bombExplosion) {
        // It leaves the bomb as it plays, so it is the sound's own object that has to go once the bang is over.
        foundation::Play(sound);
        // The timer belongs to the sound and not to the bomb, which is destroyed below and would
        // take its own subscriptions with it.
        rx::Timer(sound->Length()).Subscribe(*sound, [sound] { sound->GetObject().Destroy(); });
    }
    bombExplodeEffect.Instantiate(Pose{GetObject().Position(), {}});
    GetObject().Destroy();
}

void BombView::AllLightsOff() {
    for (int i = 0; i < int(lightButtons.size()); ++i) SetLight(i, false);
}

void BombView::SetLight(int index, bool on) {
    if (index < 0 || index >= int(lightButtons.size())) return Log::Error("Not enough lights");
    lightButtons[std::size_t(index)]->SetLightOn(on);
}

void BombView::EnableButtons(bool enabled) {
    for (const auto& button : lightButtons) enabled ? button->EnableInteraction() : button->DisableInteraction();
}

}  // namespace velmora::round
