#pragma once

#include "engine/scene/component.h"

namespace velmora {
struct Touch;
}

namespace velmora::mobile {

enum class InputState { None, Began, Moved, Ended, PinchIn, PinchOut, Swipe };

/// Positions are in pixels from the screen's bottom left.
struct TouchInput {
    int touchId = 0;
    InputState state = InputState::None;
    /// For a swipe, where it began.
    Vec2 position;
    /// Only a swipe has one.
    Vec2 movement;
};

/// Turns the first finger on the screen into touch events. The game is played with one.
class MobileInput final : public Component {
public:
    /// A finger has not moved until it is this many pixels from where it went down.
    static constexpr float TouchTolerance = 10;

    /// In pixels.
    float swipeDistance = 60;

    Observable<TouchInput> OnBegan() const { return began_; }
    Observable<TouchInput> OnMoved() const { return moved_; }
    /// A cancelled touch does not end.
    Observable<TouchInput> OnEnded() const { return ended_; }
    /// Just before the same touch ends.
    Observable<TouchInput> OnSwipe() const { return swiped_; }
    /// One finger cannot pinch.
    Observable<TouchInput> OnPinch() const { return rx::Never<TouchInput>(); }

    /// Where the latest touch went down.
    Vec2 StartPosition() const { return start_; }

private:
    void OnCreated() override;
    void Read(const Touch& touch);

    Subject<TouchInput> began_, moved_, ended_, swiped_;
    Vec2 start_;
    int touchId_ = 0;
};

struct TouchUtils {
    static bool IsTouchOverUI(const TouchInput& touch);
};

}  // namespace velmora::mobile
