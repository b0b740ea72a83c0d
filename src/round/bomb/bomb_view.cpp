#include "round/bomb/bomb_view.h"

#include <algorithm>

#include "engine/interaction/grab_interactable.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "foundation/audio/localized_audio.h"
#include "foundation/layers.h"

namespace velmora::round {
namespace {

constexpr auto LitTime = 800ms;
constexpr auto DarkTime = 200ms;
constexpr auto ShowAgainAfterFail = 1s;

/// The base colour is kept opaque, so that a dimmed button is not seen through.
Color Scaled(Color color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }
Color Glow(Color color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, 1}; }

void Play(const Ref<foundation::LocalizedAudioResource>& sound) {
    if (sound) sound->Reproduce();
}

std::string SecondsText(float seconds) { return fmt::format("{}", int(seconds)); }

}  // namespace

// The coloured button.

void BombColoredButton::SetColor(Color color) {
    color_ = color;
    SetLightOn(false);
}

void BombColoredButton::Show(const Material& material) { *buttonRenderer->OwnMaterial() = material; }

void BombColoredButton::SetLightOn(bool on) {
    lit_ = on;
    Material material = *buttonRenderer->OwnMaterial();
    material.color = on ? Scaled(color_, 1.1f) : color_;
    material.emission = on ? Glow(color_, 2) : Color(0, 0, 0, 1);
    Show(material);
}

void BombColoredButton::SetDefuseLightOn() {
    lit_ = true;
    Material material = *buttonRenderer->OwnMaterial();
    material.color = Scaled(color_, 1.1f);
    material.emission = Glow(color_, 2.5f);
    Show(material);
}

void BombColoredButton::EnableInteraction() { button->SetEnabled(true); }

void BombColoredButton::DisableInteraction() {
    button->SetEnabled(false);
    lit_ = false;
    Material material = *buttonRenderer->OwnMaterial();
    material.color = Scaled(color_, 0.6f);
    material.emission = Color(0, 0, 0, 1);
    Show(material);
}

void BombColoredButton::PlaySfx() { Play(sfxResource); }

Observable<Unit> BombColoredButton::OnButtonPressed() const { return button->OnSelectEntered().AsUnit(); }
Observable<Unit> BombColoredButton::OnButtonReleased() const { return button->OnSelectExited().AsUnit(); }

// The wire.

void CableView::OnCreated() {
    uncutCableMeshRenderer->OwnMaterial();
    MakeDim();
}

void CableView::Start() {
    if (tapInteractable) {
        tapInteractable->OnSelectEntered().Subscribe(*this, [this] {
            if (const auto cutter = Scenes::FindComponent<CableCutterView>()) cutter->ReachFor(*this);
        });
    }
    auto& contacts = Contacts::Of(*this);
    const auto isCutter = [](const Contact& contact) {
        return contact.other && contact.other->GetObject().HasTag(foundation::tags::CableCutter);
    };
    contacts.triggerEntered.Subscribe(*this, [this, isCutter](const Contact& contact) {
        if (!isCutter(contact)) return;
        cutters_.insert(contact.other.Get());
        Log::Info("{} OnTriggerEnter:{}", GetObject().Name(), contact.OtherObject().Name());
        MakeBright();
    });
    contacts.triggerExited.Subscribe(*this, [this, isCutter](const Contact& contact) {
        if (!isCutter(contact)) return;
        cutters_.erase(contact.other.Get());
        Log::Info("{} OnTriggerExit:{}", GetObject().Name(), contact.OtherObject().Name());
        if (cutters_.empty()) MakeDim();
    });
}

void CableView::Cut() {
    if (alreadyCut_ || !cutAudioResource || !uncutCableContainer || !cutCableContainer) return;
    alreadyCut_ = true;
    cutAudioResource->Reproduce();
    cutCableContainer->SetActive(true);
    uncutCableContainer->SetActive(false);
    onCableCut_.OnNext();
}

void CableView::SetColor(Color color) {
    baseColor_ = color;
    for (const auto& renderer : cableMeshRenderers) renderer->OwnMaterial()->color = color;
    uncutCableMeshRenderer->OwnMaterial()->color = color;
}

void CableView::MakeDim() {
    auto& material = *uncutCableMeshRenderer->OwnMaterial();
    material.emission = Color(0, 0, 0, 1);
    material.rimColor.a = 0;
}

void CableView::MakeBright() {
    auto& material = *uncutCableMeshRenderer->OwnMaterial();
    material.emission = Glow(baseColor_, 0.8f);
    material.rimColor.a = 0.8f;
}

// The device.

void BombView::OnCreated() {
    std::vector<ICableView*> wires;
    for (const auto& cable : cables) wires.push_back(cable.Get());
    presenter_ = BombPresenter::With(*this, wires);
    interactable->OnSelectEntered().Subscribe(*this, [this] {
        SetKeysReachable(true);
        grabbed_.OnNext();
    });
    interactable->OnSelectExited().Subscribe(*this, [this] {
        SetKeysReachable(false);
        released_.OnNext();
    });
    SetKeysReachable(false);
}

void BombView::SetKeysReachable(bool reachable) {
    for (const auto& button : lightButtons) button->button->SetRegistered(reachable);
    for (const auto& cable : cables) {
        if (cable->tapInteractable) cable->tapInteractable->SetRegistered(reachable);
    }
}

void BombView::Start() {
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

void BombView::Stop() {
    showAgainTimeLeft_ = 0s;
    AllLightsOff();
    patternDisplay_.Clear();
    prePatternDisplay_.Clear();
    // A press ends the warning too.
    if (prePatternContainer) prePatternContainer->SetActive(false);
}

void BombView::RunPrePattern() {
    reproduceSecondsAudio_ = false;
    Stop();
    if (prePatternContainer) prePatternContainer->SetActive(true);
    rx::Timer(prePatternDuration).Subscribe(prePatternDisplay_, [this] {
        if (prePatternContainer) prePatternContainer->SetActive(false);
        RunPatternDisplay();
    });
}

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
    rx::EndOfFrame().Subscribe(*this, [this] { Play(audio.minigameStart); });
    RunPrePattern();
}

void BombView::OnButtonPressed(int index) {
    if (puzzleFinished_) return;
    reproduceSecondsAudio_ = true;
    Stop();
    SetLight(index, true);
    lightButtons.at(std::size_t(index))->PlaySfx();
    presenter_->PressButton(index);
}

void BombView::ShowFail() {
    EnableButtons(false);
    reproduceSecondsAudio_ = false;
    failSteps_.Clear();
    rx::Timer(FailDelay).Subscribe(failSteps_, [this] {
        EnableButtons(true);
        Play(audio.failedPattern);
        rx::Timer(ShowAgainAfterFail).Subscribe(failSteps_, [this] { ShowPatternAgain(); });
    });
}

void BombView::ShowPatternSolved() {
    EnableButtons(false);
    failSteps_.Clear();
    rx::Timer(SolutionDelay).Subscribe(*this, [this] {
        Play(audio.successPattern);
        ShowSolution();
    });
}

void BombView::ShowSolution() {
    reproduceSecondsAudio_ = false;
    Stop();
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
    Play(audio.timerSeconds);
}

void BombView::SetTimer(float seconds) {
    displayTimer->SetText(SecondsText(seconds));
    if (reproduceSecondsAudio_) Play(audio.timerSeconds);
}

void BombView::Defused() {
    ShowSolution();
    displayText->SetText("Defused");
    displayTimer->GetObject().SetActive(false);
    Play(audio.deactivated);
}

Observable<Unit> BombView::PreExplode() {
    reproduceSecondsAudio_ = false;
    ShowSolution();
    Play(audio.timerFinished);
    displayText->SetText("Bye bye");
    displayTimer->GetObject().SetActive(false);
    return rx::Timer(audio.timerFinished ? audio.timerFinished->Length() : 0s);
}

void BombView::Explode() {
    Play(audio.bombExplosion);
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

void ButtonDebugger::Start() {
    const auto interactable = GetObject().Get<Interactable>();
    if (!interactable) return;
    interactable->OnSelectEntered().Subscribe(*this, [this] { Log::Info("Pressed: {}", GetObject().Name()); });
    interactable->OnSelectExited().Subscribe(*this, [this] { Log::Info("Released: {}", GetObject().Name()); });
}

// The cutter.

std::unique_ptr<CableCutterPresenter> CableCutterPresenter::With(ICableCutterView& view) {
    auto presenter = std::make_unique<CableCutterPresenter>();
    view.OnCutCable().Subscribe(presenter->disposables_, [](const std::vector<Ref<CableView>>& wires) {
        if (!wires.empty() && wires.front()) wires.front()->Cut();
    });
    return presenter;
}

void CableCutterView::OnCreated() {
    presenter_ = CableCutterPresenter::With(*this);
    interactable->OnActivated().ThrottleFirst(1s).Subscribe(*this, [this] { Cut(); });
    interactable->OnSelectExited().Subscribe(*this, [this] { ApplySqueeze(0); });
    home_ = {GetObject().LocalPosition(), GetObject().LocalRotation()};

    auto& contacts = Contacts::Of(*this);
    contacts.triggerEntered.Subscribe(*this, [this](const Contact& contact) {
        Log::Info("WireCutter OnTriggerEnter:{}", contact.OtherObject().Name());
        if (const auto cable = contact.OtherObject().GetInParents<CableView>()) AddTarget(cable);
    });
    contacts.triggerExited.Subscribe(*this, [this](const Contact& contact) {
        Log::Info("WireCutter OnTriggerExit:{}", contact.OtherObject().Name());
        if (const auto cable = contact.OtherObject().GetInParents<CableView>()) std::erase(cablesOnTarget_, cable);
    });
}

void CableCutterView::Start() { ApplySqueeze(0); }

void CableCutterView::OnDestroyed() {
    reaching_.Dispose();
    if (presenter_) presenter_->Dispose();
}

void CableCutterView::AddTarget(const Ref<CableView>& cable) {
    if (std::ranges::find(cablesOnTarget_, cable) == cablesOnTarget_.end()) cablesOnTarget_.push_back(cable);
}

void CableCutterView::ApplySqueeze(float squeeze) {
    const float open = 1 - std::clamp(squeeze, 0.f, 1.f);
    const auto jaw = [open](Object& part, Vec3 angles) {
        part.SetLocalRotation(Euler(angles.x, angles.y * open, angles.z));
    };
    jaw(*upperPart, defaultUpperPartLocalEulerAngles);
    jaw(*lowerPart, defaultLowerPartLocalEulerAngles);
}

void CableCutterView::Cut() {
    if (cablesOnTarget_.empty()) return;
    const auto wires = std::exchange(cablesOnTarget_, {});
    onCutCable_.OnNext(wires);
}

void CableCutterView::ReachFor(CableView& cable) {
    if (reaching_.HasEnded() || cable.IsCut()) return;
    reaching_.Clear();
    // The jaws close across the wire, from in front of it.
    const Object& wire = cable.GetObject();
    // A held bomb is shown smaller than it is, and the cutter with it.
    const auto device = cable.GetObject().GetInParents<BombView>();
    const Vec3 scale = device ? device->GetObject().Scale() : Vec3(1);
    const Quat turn = wire.Rotation() * Euler(0, 90, 0);
    GetObject().SetLocalScale(scale);
    GetObject().SetRotation(turn);
    GetObject().SetPosition(wire.Position() - turn * (jawOffset * scale));
    ApplySqueeze(0);
    const Ref<CableView> target = cable;
    rx::EveryFrame().Subscribe(reaching_, [this, start = Time::Now()](int) {
        ApplySqueeze(float((Time::Now() - start) / Moment(ReachTime)));
    });
    rx::Timer(ReachTime).Subscribe(reaching_, [this, target] {
        if (closeAudioResource) closeAudioResource->Reproduce();
        // The tapped wire is the one between the jaws, whatever else they brush against.
        std::erase(cablesOnTarget_, target);
        if (target) cablesOnTarget_.insert(cablesOnTarget_.begin(), target);
        Cut();
        rx::Timer(ReachTime).Subscribe(reaching_, [this] {
            reaching_.Clear();
            ApplySqueeze(0);
            GetObject().SetLocalPose(home_).SetLocalScale(1);
        });
    });
}

}  // namespace velmora::round
