#pragma once

#include "app_services/consent/idfa_authorization.h"
#include "engine/ui/controls.h"

// An imitation of a platform with a consent prompt, for trying the flow out during development.
namespace velmora::app_services {

/// Reads "<status number>" or "<status number>:<identifier>".
IDFAAccessAuthorizationResponse ParseIDFAAuthorization(std::string_view raw);

/// Takes a platform's one answer to whoever asked, and goes.
class IDFARequestAuthorizationListener final : public Component {
public:
    static IDFARequestAuthorizationListener& Create(Observer<IDFAAccessAuthorizationResponse> observer);

    explicit IDFARequestAuthorizationListener(Observer<IDFAAccessAuthorizationResponse> observer)
        : observer_(std::move(observer)) {}

    void Report(const IDFAAccessAuthorizationResponse& response);

private:
    Observer<IDFAAccessAuthorizationResponse> observer_;
};

class IDFAEditorNativePopup final : public Component {
public:
    static constexpr auto TemplateKey = "IDFA/IDFAEditorNativePopup";

    Ref<ui::Button> btnAllow;
    Ref<ui::Button> btnDeny;
};

class DummyRequestIdfaAuthorizationService final : public IRequestIDFAAuthorizationService {
public:
    IDFAAccessAuthorizationResponse GetCurrentAuthorizationStatus() const override;
    Observable<IDFAAccessAuthorizationResponse> RequestAuthorization() override;
};

}  // namespace velmora::app_services
