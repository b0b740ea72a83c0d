#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace velmora::app_services {

/// A popup that offers to start the game afresh or to quit.
class FailurePopupView : public Component {
public:
    Ref<Object> errorPopup;
    Ref<ui::Button> restartGameButton;
    Ref<ui::Button> exitGameButton;

protected:
    void Start() override;

private:
    /// Withdraws the request that the popup answered.
    virtual void Dismiss() = 0;
    void RestartGame();
};

/// Shows an unhandled exception. It takes the player out of a running match first.
class ErrorPopupView final : public FailurePopupView {
public:
    Ref<ui::Text> messageText;
    Ref<ui::Text> stacktraceText;
    Ref<Object> stacktraceContainer;
    std::vector<Ref<Object>> objectsToHideOnShow;
    std::vector<Ref<Component>> componentsToDisableOnShow;

private:
    void Start() override;
    void Dismiss() override;
    void ClearTheView();
};

class NoInternetPopupView final : public FailurePopupView {
    void Start() override;
    void Dismiss() override;
};

}  // namespace velmora::app_services
