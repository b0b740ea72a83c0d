#pragma once

#include "app_services/consent/idfa_authorization.h"
#include "engine/ui/controls.h"
#include "foundation/runtime/runtime.h"

namespace velmora::app_services {

/// What the game asks about the consent to tracking.
class AppTrackingTransparencyService {
public:
    explicit AppTrackingTransparencyService(IDFAAuthorization& authorization = IDFAAuthorization::Instance())
        : authorization_(authorization) {}

    bool CanShowPrompt();
    /// Asks a player who has not decided yet and reports the choice. Completes when tracking may be set up.
    Observable<Unit> ShowPrompt();
    bool IsAuthorized() const;

private:
    IDFAAuthorization& authorization_;
    Subject<> startTracking_;
    CompositeDisposable prompt_;
};

/// Our own explanation, before the platform's prompt.
class IDFAPopupWidget final : public Component {
public:
    Ref<ui::Button> btnAgree;
    Ref<ui::Button> btnDecline;

    Observable<IDFAAccessAuthorizationResponse> OnAgree() const;
    Observable<Unit> OnDecline() const { return btnDecline->OnClick(); }
};

/// The place in the start-up where a platform with a consent prompt would wait for it.
class AppTrackingTransparencyRunTime final : public foundation::VRRuntimeBehaviour {
public:
    Observable<Unit> Initialize() override { return rx::Return(); }
};

}  // namespace velmora::app_services
