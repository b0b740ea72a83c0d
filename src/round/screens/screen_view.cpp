/*
 * Switches boards by name, hiding them all before showing those that match, so turning on the
 * current name again restarts its boards.
 */
#include "round/screens/screen_view.h"

#include "foundation/runtime/runtime.h"
#include "foundation/settings/environment.h"

namespace velmora::round {

void ScreenBase::OnCreated() {
    foundation::VRRuntimeProvider::WhenReady().Subscribe(*this, [this] {
        OnAwake();
        SetActive(false);
        ready_ = true;
    });
}

void ScreenBase::Show() {
    if (!ready_) return;
    // Showing a board twice without hiding it would otherwise leave the first showing's
    // subscriptions running beside the new ones.
    showing_.Clear();
    shown_ = true;
    OnShow();
}

void ScreenBase::Hide() {
    if (!std::exchange(shown_, false)) return;
    showing_.Clear();
    OnHide();
}

void ScreenView::TurnScreenOn(std::string_view screenName) {
    auto available = screens;
    if (foundation::CurrentPlatform::IsMobile())
        available.insert(available.end(), mobileScreens.begin(), mobileScreens.end());
    std::erase(available, nullptr);

    for (const auto& screen : available) screen->Hide();
    for (const auto& screen : available) {
        if (screen->GetScreenName() == screenName) screen->Show();
    }
}

}  // namespace velmora::round
