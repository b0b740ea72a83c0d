#include "items/buttons/link_buttons.h"

#include "app_services/api/remote_config.h"
#include "app_services/api/translate.h"
#include "engine/device/device.h"
#include "foundation/headset/oculus_store.h"

namespace velmora::items {
namespace {

constexpr auto PressThrottle = 1s;

std::string RemoteValue(std::string_view key) {
    return app_services::RemoteConfigProvider::GetRemoteConfigService()->GetConfig(key);
}

}  // namespace

void OpenRemoteAddress(const std::string& address) {
    if (address.empty()) return;
    // What a remote value names is opened only if it is a web page; the opener itself would start anything.
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        Log::Warning("A remote link that is not a web address was not opened");
        return;
    }
    Device::OpenAddress(address);
}

Observable<std::string> LinkPresses(Observable<Unit> presses, std::string linkKey) {
    // On real time, so that a paused game still takes a press a second.
    return presses.ThrottleFirst(PressThrottle, Clock::Real).Select([key = std::move(linkKey)] { return key; });
}

void OpenPressedLinks(Owner& owner, Observable<std::string> pressedKeys, std::function<void(const std::string&)> open,
                      std::shared_ptr<app_services::IRemoteConfigService> service) {
    if (!service) service = app_services::RemoteConfigProvider::GetRemoteConfigService();
    pressedKeys.Subscribe(owner,
                          [service, open = std::move(open)](const std::string& key) { open(service->GetConfig(key)); });
}

void RemoteConfigLinkPokeButtonPresenter::With(Owner& owner, IRemoteConfigLinkPokeButton& view,
                                               std::shared_ptr<app_services::IRemoteConfigService> service) {
    if (!service) service = app_services::RemoteConfigProvider::GetRemoteConfigService();
    OpenPressedLinks(owner, view.OnButtonPressed(), [&view](const std::string& link) { view.OpenLink(link); }, service);
    // Nothing served under the key leaves the label empty.
    view.SetText(service->GetConfig(view.GetTextId()));
}

Observable<std::string> RemoteConfigLinkButton::OnButtonPressed() const {
    return LinkPresses(Presses(), buttonLinkRemoteConfigId);
}

void RemoteConfigLinkButton::SetText(const std::string& text) {
    if (buttonText) buttonText->SetText(text);
}

void RateUsPokeButton::Start() {
    // A served caption is in one language only: unless one is served, the caption is in the player's own.
    const auto caption = RemoteValue(app_services::RemoteConfigIds::RateUsButtonTextId);
    buttonText->SetText(caption.empty() ? app_services::Translate("rating.rate_us") : caption);
    buttonInteractable->OnSelectEntered().Subscribe(*this, [] { foundation::OculusStore::OpenProductPage(); });
}

}  // namespace velmora::items
