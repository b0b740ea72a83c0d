/*
 * Follows the finger that began last and turns its phases into began, moved, swiped and ended
 * events, measuring distance from where it went down. A separate helper asks the interface whether
 * a touch lies over it.
 */
#include "mobile/touch/mobile_input.h"

#include "engine/input/input.h"
#include "engine/ui/interface.h"

namespace velmora::mobile {

void MobileInput::OnCreated() {
    Input::Get().OnTouches().Subscribe(*this, [this] {
        if (IsRunning()) Read(Input::Get().Touches().front());
    });
}

void MobileInput::Read(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        touchId_ = touch.id;
        start_ = touch.position;
        began_.OnNext({touch.id, InputState::Began, touch.position});
    }
    // A second finger that outstays the first never began, so it neither moves nor ends.
    if (touch.id != touchId_) return;

    const Vec2 movement = touch.position - start_;
    if (touch.phase == TouchPhase::Moved && glm::length(movement) >= TouchTolerance) {
        moved_.OnNext({touch.id, InputState::Moved, touch.position});
    } else if (touch.phase == TouchPhase::Ended) {
        // Only the straight line from start to end counts: a finger that goes 80 pixels out and
        // comes back to 20 ends without a swipe at the default 60.
        if (glm::length(movement) >= swipeDistance) swiped_.OnNext({0, InputState::Swipe, start_, movement});
        ended_.OnNext({touch.id, InputState::Ended, touch.position});
    }
}

bool TouchUtils::IsTouchOverUI(const TouchInput& touch) { return ui::Interface::Get().IsOver(touch.position); }

}  // namespace velmora::mobile
