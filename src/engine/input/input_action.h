#pragma once

#include "engine/reactive/subject.h"

namespace velmora {

/// A button or trigger of a controller, as the game listens to it: performed when it is pushed to its press point,
/// canceled when it falls back below. It is bound to the value, from 0 to 1, that the device or a script sets; an
/// unbound one never fires.
class InputAction {
public:
    static constexpr float DefaultPressPoint = 0.5f;

    InputAction() = default;
    explicit InputAction(ReactiveProperty<float> control, float pressPoint = DefaultPressPoint)
        : control_(std::move(control)), pressPoint_(pressPoint) {}

    float ReadValue() const { return control_.Value(); }
    bool IsPressed() const { return ReadValue() >= pressPoint_; }

    /// From the next change on: one that is held already when a handler registers is not told again.
    Observable<Unit> OnPerformed() const { return Presses(true); }
    Observable<Unit> OnCanceled() const { return Presses(false); }

private:
    Observable<Unit> Presses(bool pressed) const;

    ReactiveProperty<float> control_;
    float pressPoint_ = DefaultPressPoint;
};

}  // namespace velmora
