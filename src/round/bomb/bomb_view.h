#pragma once

#include <set>

#include "engine/assets/assets.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "round/bomb/defuse.h"

namespace velmora {
class Collider;
class GrabInteractable;
class Interactable;
class Renderer;
struct Material;
namespace ui {
class Text;
}
namespace foundation {
class LocalizedAudioResource;
}
}  // namespace velmora

// The bomb as the player handles it, and the cutter that cuts its wires.
namespace velmora::round {

/// One of the device's coloured light buttons.
class BombColoredButton final : public Component {
public:
    Ref<Interactable> button;
    Ref<Renderer> buttonRenderer;
    Ref<foundation::LocalizedAudioResource> sfxResource;

    void SetColor(Color color);
    void SetLightOn(bool on);
    void SetDefuseLightOn();
    void EnableInteraction();
    void DisableInteraction();
    void PlaySfx();
    bool IsLit() const { return lit_; }

    Observable<Unit> OnButtonPressed() const;
    Observable<Unit> OnButtonReleased() const;

private:
    void Show(const Material& material);

    Color color_ = Color(1, 1, 1, 1);
    bool lit_ = false;
};

/// One wire of the device. It glows while the cutter's jaws are about it.
class CableView final : public Component, public ICableView {
public:
    Ref<Object> uncutCableContainer;
    Ref<Object> cutCableContainer;
    std::vector<Ref<Renderer>> cableMeshRenderers;
    Ref<Renderer> uncutCableMeshRenderer;
    Ref<foundation::LocalizedAudioResource> cutAudioResource;
    /// A tap on it: the cutter is brought to it.
    Ref<Interactable> tapInteractable;

    void Cut() override;
    Observable<Unit> OnCableCut() const override { return onCableCut_; }
    void SetColor(Color color);
    void MakeDim();
    void MakeBright();
    bool IsCut() const { return alreadyCut_; }

private:
    void OnCreated() override;
    void Start() override;

    Subject<> onCableCut_;
    Color baseColor_ = Color(1, 1, 1, 1);
    std::set<const Collider*> cutters_;
    bool alreadyCut_ = false;
};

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

/// Logs each press and release of the interactable on its object.
class ButtonDebugger final : public Component {
private:
    void Start() override;
};

/// The cutter as its presenter sees it.
class ICableCutterView {
public:
    virtual ~ICableCutterView() = default;

    /// The wires between the jaws when they shut, in the order they came between them.
    virtual Observable<std::vector<Ref<CableView>>> OnCutCable() const = 0;
};

/// Cuts the first wire of a set that the cutter reports.
class CableCutterPresenter {
public:
    static std::unique_ptr<CableCutterPresenter> With(ICableCutterView& view);
    void Dispose() { disposables_.Dispose(); }

private:
    CompositeDisposable disposables_;
};

/// A cutter whose jaws close as it is squeezed, and which cuts the wire between them.
class CableCutterView final : public Component, public ICableCutterView {
public:
    /// How long the jaws take to close on a wire that a tap brought them to.
    static constexpr auto ReachTime = 350ms;

    Ref<GrabInteractable> interactable;
    Ref<Object> upperPart;
    Ref<Object> lowerPart;
    /// The jaw angles when open.
    Vec3 defaultUpperPartLocalEulerAngles;
    Vec3 defaultLowerPartLocalEulerAngles;
    /// How far along +Z of the cutter its jaws meet.
    Vec3 jawOffset;
    Ref<foundation::LocalizedAudioResource> closeAudioResource;

    Observable<std::vector<Ref<CableView>>> OnCutCable() const override { return onCutCable_; }
    /// 0 is open, 1 shut.
    void ApplySqueeze(float squeeze);
    /// Brings the jaws round the wire, shuts them and cuts; then the cutter goes back to its place.
    void ReachFor(CableView& cable);

private:
    void OnCreated() override;
    void Start() override;
    void OnDestroyed() override;
    void Cut();
    void AddTarget(const Ref<CableView>& cable);

    std::unique_ptr<CableCutterPresenter> presenter_;
    std::vector<Ref<CableView>> cablesOnTarget_;
    Subject<std::vector<Ref<CableView>>> onCutCable_;
    Pose home_;
    CompositeDisposable reaching_;
};

}  // namespace velmora::round
