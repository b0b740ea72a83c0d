#pragma once

#include "app_services/api/remote_config.h"
#include "engine/interaction/interactable.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace velmora::items {

/// Opens an address that remote configuration gives, if it is a web page's: anything but http and https, and an
/// empty address, open nothing.
void OpenRemoteAddress(const std::string& address);

class IRemoteConfigLinkPokeButton {
public:
    virtual ~IRemoteConfigLinkPokeButton() = default;

    virtual std::string GetTextId() const = 0;
    /// The remote configuration key of the link, at each press that counts.
    virtual Observable<std::string> OnButtonPressed() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void OpenLink(const std::string& link) = 0;
};

/// A link button's presses that count, a second apart on real time, as its link's remote configuration key.
Observable<std::string> LinkPresses(Observable<Unit> presses, std::string linkKey);

/// At each pressed key, hands what remote configuration holds under it (empty when nothing) to `open`. Unset, the
/// service is the shared one.
void OpenPressedLinks(Owner& owner, Observable<std::string> pressedKeys, std::function<void(const std::string&)> open,
                      std::shared_ptr<app_services::IRemoteConfigService> service = {});

/// Looks a button's label and link up in the remote configuration. The owner must not outlive the view.
struct RemoteConfigLinkPokeButtonPresenter {
    static void With(Owner& owner, IRemoteConfigLinkPokeButton& view,
                     std::shared_ptr<app_services::IRemoteConfigService> service = {});
};

/// A button whose label and link can be changed without a new build. Each kind of button says what a press is.
class RemoteConfigLinkButton : public Component, public IRemoteConfigLinkPokeButton {
public:
    std::string buttonTextRemoteConfigId;
    std::string buttonLinkRemoteConfigId;
    /// May be empty.
    Ref<ui::Text> buttonText;

    std::string GetTextId() const override { return buttonTextRemoteConfigId; }
    Observable<std::string> OnButtonPressed() const override;
    void SetText(const std::string& text) override;
    void OpenLink(const std::string& link) override { OpenRemoteAddress(link); }

protected:
    virtual Observable<Unit> Presses() const = 0;

private:
    void Start() override { RemoteConfigLinkPokeButtonPresenter::With(*this, *this); }
};

/// In the world.
class RemoteConfigLinkPokeButton final : public RemoteConfigLinkButton {
public:
    Ref<Interactable> buttonInteractable;

protected:
    Observable<Unit> Presses() const override { return buttonInteractable->OnSelectEntered().AsUnit(); }
};

/// On the screen, pressed as the finger comes down.
class RemoteConfigLinkUIButton final : public RemoteConfigLinkButton {
public:
    Ref<ui::Button> button;

protected:
    Observable<Unit> Presses() const override { return button->OnDown(); }
};

/// Opens the game's page in the headset's store.
class RateUsPokeButton final : public Component {
public:
    Ref<ui::Text> buttonText;
    Ref<Interactable> buttonInteractable;

private:
    void Start() override;
};

}  // namespace velmora::items
