/*
 * Asks for the consent to tracking through IDFAAuthorization and reports the answer to analytics.
 * ShowPrompt completes at once when the player has already decided or the platform has no prompt;
 * otherwise startTracking_ completes with the response, whatever the choice was.
 */
#include "app_services/consent/app_tracking_transparency.h"

#include "app_services/api/event_tagger.h"

namespace velmora::app_services {
namespace {

std::string_view ChoiceOf(IDFAStatus status) {
    switch (status) {
        case IDFAStatus::Authorized: return "authorized";
        case IDFAStatus::Denied: return "denied";
        case IDFAStatus::Restricted: return "restricted";
        case IDFAStatus::NotDeterminated: return "notDeterminated";
        default: return "unknown";
    }
}

void NotifyPromptResponse(IDFAStatus status) {
    Log::Info("NotifyPromptResponse STATUS={}", ChoiceOf(status));
    if (const auto hub = VREventTaggerProvider::GetEventTagger())
        hub->TagEvent(EventCategories::Conversion, "idfa_show_native_prompt", {{"choice", ChoiceOf(status)}});
}

}  // namespace

bool AppTrackingTransparencyService::CanShowPrompt() {
    authorization_.EnablePromptSinceIOS14();
    return true;
}

Observable<Unit> AppTrackingTransparencyService::ShowPrompt() {
    const IDFAStatus status = authorization_.GetAuthorizationStatus();
    // A platform that asks for no consent reports NotSupported and takes this early return too.
    if (status != IDFAStatus::NotDeterminated && status != IDFAStatus::Unknown) return rx::Return();

    // Drops the subscription of an earlier call, so that one response is not tagged twice.
    prompt_.Clear();
    authorization_.RequestAndListen().Subscribe(prompt_, [this](const IDFAAccessAuthorizationResponse& response) {
        NotifyPromptResponse(response.status);
        startTracking_.OnCompleted();
    });
    return startTracking_;
}

bool AppTrackingTransparencyService::IsAuthorized() const {
    const IDFAStatus status = authorization_.GetAuthorizationStatus();
    // NotSupported counts as consent, because such a platform has nothing to ask.
    return status == IDFAStatus::Authorized || status == IDFAStatus::NotSupported;
}

Observable<IDFAAccessAuthorizationResponse> IDFAPopupWidget::OnAgree() const {
    // Each click starts a request, and only the latest one is listened to.
    return btnAgree->OnClick().SelectSwitch([] { return IDFAAuthorization::Instance().RequestAndListen(); });
}

}  // namespace velmora::app_services
