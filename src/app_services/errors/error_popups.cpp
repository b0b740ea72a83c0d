/*
 * Shows the failure popups on request and leads the player out of them. The views subscribe to
 * ErrorHandlerProvider and activate errorPopup when a request arrives. They share the buttons and
 * RestartGame of the base class and differ in the request that Dismiss withdraws.
 */
#include "app_services/errors/error_popups.h"

#include "app_services/api/errors.h"
#include "foundation/audio/audio_controller.h"
#include "foundation/pause/pause.h"
#include "foundation/scene_service/scene_service.h"
#include "foundation/settings/environment.h"
#include "multiplayer/api/execute_on_multiplayer.h"
#include "multiplayer/api/match_provider.h"
#include "passengers/api/line.h"

namespace velmora::app_services {

using namespace foundation;

void FailurePopupView::Start() {
    restartGameButton->OnClick().Subscribe(*this, [this] { RestartGame(); });
    exitGameButton->OnClick().Subscribe(*this, [] { Lifecycle::Get().Quit(); });
}

// Clears what the failed run left before Preload is loaded: the VRRuntime object, the popup, its
// request, and the pause, which is lifted under the same PauseReason::Error that ErrorHandler set
// it with.
void FailurePopupView::RestartGame() {
    if (const auto runner = VRRuntime::Instance()) runner->GetObject().Destroy();
    errorPopup->SetActive(false);
    Dismiss();
    VRPauseNotifierProvider::GetOnPauseAction()->Execute(false, PauseReason::Error);
    if (const auto audio = AudioControllerProvider::GetAudioController()) audio->StopMusicWithFade();
    NimbelSceneManagerProvider::GetSceneManagerService()->LoadScene(scene_names::Preload);
}

void ErrorPopupView::Start() {
    // This override hides the base version, which connects the restart and exit buttons, so it has
    // to be called here.
    FailurePopupView::Start();
    ErrorHandlerProvider::OnErrorReceived().Subscribe(*this, [this](const ErrorReceivedEvent& error) {
        messageText->SetText(error.message);
        stacktraceText->SetText(error.stacktrace);
        stacktraceContainer->SetActive(CurrentEnvironment::Value() == Environment::DEVELOPMENT &&
                                       !error.stacktrace.empty());
    });
    ErrorHandlerProvider::GetErrorPopupMenuIsOpen().WhereTrue().Subscribe(*this, [this] {
        // What failed may be the match's own state, so the player leaves it before he sees why.
        if (multiplayer::MultiplayerMatchProvider::GetIsMultiplayerMatch()->Execute())
            passengers::PassengersLineProvider::GetDisconnectFromServer()->Execute();
        // Clearing comes first, so errorPopup ends up active even if it is among the objects to
        // hide. This class does not turn the hidden objects on again; the way on is a restart from
        // Preload.
        ClearTheView();
        errorPopup->SetActive(true);
    });
}

void ErrorPopupView::ClearTheView() {
    for (const Ref<Object>& object : objectsToHideOnShow)
        if (object) object->SetActive(false);
    for (const Ref<Component>& component : componentsToDisableOnShow)
        if (component) component->SetEnabled(false);
}

void ErrorPopupView::Dismiss() { ErrorHandlerProvider::GetErrorPopupMenuIsOpen().SetAndForceNotify(false); }

void NoInternetPopupView::Start() {
    FailurePopupView::Start();
    ErrorHandlerProvider::GetShowNoInternetPopup().Subscribe(*this, [this](ShowNoInternetPopup request) {
        // Dismiss sends a request with show set to false. Nothing needs hiding for it here, as
        // RestartGame has already deactivated the popup.
        if (request.show) errorPopup->SetActive(true);
    });
}

void NoInternetPopupView::Dismiss() {
    ErrorHandlerProvider::GetShowNoInternetPopup().SetAndForceNotify({.show = false});
}

}  // namespace velmora::app_services
