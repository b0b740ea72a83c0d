#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "foundation/runtime/runtime.h"

namespace velmora::app_services {

/// Shows one message at a time and fades it out. Its object is active only meanwhile.
class ToastMessageView final : public Component {
public:
    Ref<ui::Text> messageText;
    Ref<ui::Group> group;
    Seconds fadeoutTime = 1s;

    /// A message asked for during another is dropped.
    Observable<Unit> ShowAsync(std::string message, Seconds duration);

private:
    bool isShowing_ = false;
};

class ToastMessageRuntime final : public foundation::VRRuntimeBehaviour {
public:
    Ref<ToastMessageView> toastMessageView;

    Observable<Unit> Initialize() override;
};

}  // namespace velmora::app_services
