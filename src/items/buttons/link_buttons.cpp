#include "items/buttons/link_buttons.h"

#include "app_services/api/remote_config.h"
#include "engine/device/device.h"
#include "foundation/headset/oculus_store.h"

namespace velmora::items {
namespace {

constexpr auto PressThrottle = 1s;

std::string RemoteValue(std::string_view key) {
    return app_services::RemoteConfigProvider::GetRemoteConfigService()->GetConfig(key);
}

}  // namespace

void RemoteConfigLinkPokeButtonPresenter::With(Owner& owner, IRemoteConfigLinkPokeButton& view) {
    view.OnButtonPressed().Subscribe(owner, [&view](const std::string& key) { view.OpenLink(RemoteValue(key)); });
    view.SetText(RemoteValue(view.GetTextId()));
}

Observable<std::string> RemoteConfigLinkButton::OnButtonPressed() const {
    return Presses().ThrottleFirst(PressThrottle).Select([key = buttonLinkRemoteConfigId] { return key; });
}

void RemoteConfigLinkButton::SetText(const std::string& text) {
    if (buttonText) buttonText->SetText(text);
}

void RemoteConfigLinkButton::OpenLink(const std::string& link) { Device::OpenAddress(link); }

void RateUsPokeButton::Start() {
    buttonText->SetText(RemoteValue(app_services::RemoteConfigIds::RateUsButtonTextId));
    buttonInteractable->OnSelectEntered().Subscribe(*this, [] { foundation::OculusStore::OpenProductPage(); });
}

}  // namespace velmora::items
