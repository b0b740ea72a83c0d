#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace velmora::round {

/// A board that is switched on by name. Author it active: it hides itself once the game's services are ready, and
/// ignores Show and Hide until then. As it stands, it is a board that only appears and disappears.
class ScreenBase : public Component {
public:
    explicit ScreenBase(std::string screenName) : screenName_(std::move(screenName)) {}

    const std::string& GetScreenName() const { return screenName_; }
    bool IsShown() const { return shown_; }
    void Show();
    void Hide();

protected:
    /// Once, when the services are ready.
    virtual void OnAwake() {}
    virtual void OnShow() { SetActive(true); }
    /// Only after a showing, whose subscriptions have ended by now.
    virtual void OnHide() { SetActive(false); }

    void SetActive(bool isActive) { GetObject().SetActive(isActive); }
    /// Owns what must stop when the board is hidden.
    Owner& Showing() { return showing_; }

private:
    void OnCreated() final;

    std::string screenName_;
    CompositeDisposable showing_;
    bool ready_ = false;
    bool shown_ = false;
};

/// Shows the boards of one name at a time.
class ScreenView final : public Component {
public:
    std::vector<Ref<ScreenBase>> screens;
    /// Panels on the player's own screen, for the touch edition only.
    std::vector<Ref<ScreenBase>> mobileScreens;

    /// A name that no board has leaves all hidden.
    void TurnScreenOn(std::string_view screenName);
};

}  // namespace velmora::round
