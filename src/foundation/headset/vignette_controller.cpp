/*
 * Connects the stream of vignette requests to a view: the presenter turns each event into one call
 * on the view, and the controller supplies the Vignette that carries it out.
 */
#include "foundation/headset/vignette_controller.h"

#include "foundation/locator/provider.h"

namespace velmora::foundation {

Subject<VignetteEvent> VignetteProvider::OnVignetteEvent() { return Provider::Shared<Subject<VignetteEvent>>(); }

std::unique_ptr<VignetteControllerPresenter> VignetteControllerPresenter::With(
    IVignetteController& view, Observable<VignetteEvent> onVignetteEvent) {
    auto presenter = std::make_unique<VignetteControllerPresenter>();
    // The subscription is registered with the presenter, so whoever calls With must keep the
    // result.
    onVignetteEvent.Subscribe(presenter->disposables_, [view = Ref<IVignetteController>(view)](VignetteEvent event) {
        switch (event.State) {
            case VignetteState::TURN_ON: return view->TurnOn();
            case VignetteState::TURN_OFF: return view->TurnOff();
            case VignetteState::BLACKOUT: return view->Blackout();
        }
    });
    return presenter;
}

void VignetteController::Start() {
    // Must come before the presenter subscribes, since an event may then reach vignette_ at any
    // time.
    vignette_ = GetObject().GetOrAdd<Vignette>();
    presenter_ = VignetteControllerPresenter::With(*this);
}

}  // namespace velmora::foundation
