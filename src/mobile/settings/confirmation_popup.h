#pragma once

#include <functional>

#include "engine/ui/controls.h"

namespace velmora::mobile {

/// Asks a question with two answers. It stands on the popup's own object, which is authored inactive.
class ConfirmationPopupView final : public Component {
public:
    using Action = std::function<void()>;

    Ref<ui::Button> acceptButton;
    Ref<ui::Button> cancelButton;
    /// The same as cancelling.
    Ref<ui::Button> closeButton;

    void Show(Action cancelAction, Action acceptAction);

private:
    void OnCreated() override;
    void Answer(Action action);

    Action acceptAction_;
    Action cancelAction_;
};

}  // namespace velmora::mobile
