/*
 * Lets gameplay ask for a narrowed, clear or black view without holding a reference to what draws
 * it. Request puts a state on a shared subject, a presenter listens there and calls the matching
 * method of IVignetteController, and VignetteController passes that on to the engine's Vignette.
 */
#pragma once

#include "engine/render/vignette.h"

namespace velmora::foundation {

enum class VignetteState { TURN_OFF, TURN_ON, BLACKOUT };

struct VignetteEvent {
    VignetteState State;
};

struct VignetteProvider {
    static Subject<VignetteEvent> OnVignetteEvent();
    /// For gameplay, which asks without knowing who shows it.
    static void Request(VignetteState state) { OnVignetteEvent().OnNext({state}); }
};

class IVignetteController {
public:
    virtual ~IVignetteController() = default;
    virtual void TurnOn() = 0;
    virtual void TurnOff() = 0;
    virtual void Blackout() = 0;
};

class VignetteControllerPresenter {
public:
    // The default argument is evaluated at each call and yields the shared subject that Request
    // writes to. Passing another stream drives the view independently of it.
    static std::unique_ptr<VignetteControllerPresenter> With(
        IVignetteController& view, Observable<VignetteEvent> onVignetteEvent = VignetteProvider::OnVignetteEvent());

private:
    CompositeDisposable disposables_;
};

/// Narrows or blacks out the view on request, with the Vignette on its own object.
class VignetteController final : public Component, public IVignetteController {
public:
    VignetteParameters vignetteDefaultParameters{
        .apertureSize = 0.6f, .feathering = 0.45f, .color = Color::Hex(0x131E32, 0.85f)};
    VignetteParameters vignetteBlackoutParameters{.apertureSize = 0, .color = Color::Hex(0x131E32)};

    // This and the two methods below use vignette_ unchecked, so they may be called only after
    // Start has set it.
    void TurnOn() override { vignette_->Begin(vignetteDefaultParameters); }
    void TurnOff() override { vignette_->End(); }
    void Blackout() override { vignette_->Begin(vignetteBlackoutParameters); }

private:
    void Start() override;

    Ref<Vignette> vignette_;
    std::unique_ptr<VignetteControllerPresenter> presenter_;
};

}  // namespace velmora::foundation
