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

void RemoteConfigLinkPokeButtonPresenter::With(Owner& owner, IRemoteConfigLinkPokeButton& view) {
    view.OnButtonPressed().Subscribe(owner, [&view](const std::string& key) { view.OpenLink(RemoteValue(key)); });
    if (const auto caption = RemoteValue(view.GetTextId()); !caption.empty()) view.SetText(caption);
}

Observable<std::string> RemoteConfigLinkButton::OnButtonPressed() const {
    // On real time, so that a paused game still takes a press a second.
    return Presses().ThrottleFirst(PressThrottle, Clock::Real).Select([key = buttonLinkRemoteConfigId] { return key; });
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
