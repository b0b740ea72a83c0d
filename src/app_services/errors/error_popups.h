#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace velmora::app_services {

/// A popup that ends the game as it stands: it leaves a running match, and offers to start afresh or to quit.
class FailurePopupView : public Component {
public:
    Ref<Object> errorPopup;
    Ref<ui::Button> restartGameButton;
    Ref<ui::Button> exitGameButton;

protected:
    void Start() override;
    void Show();

private:
    /// Withdraws the request that the popup answered.
    virtual void Dismiss() = 0;
    void RestartGame();
};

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
