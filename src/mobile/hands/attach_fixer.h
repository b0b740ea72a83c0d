#pragma once

#include "engine/interaction/hand.h"

namespace velmora::mobile {

/// Keeps each hand's attach point where touch play needs it, whoever else changes it.
class MobileInteractorAttachFixer final : public Component {
public:
    Ref<Hand> leftInteractor;
    Ref<Hand> rightInteractor;
    Ref<Object> leftGrabTransform;
    Ref<Object> rightGrabTransform;

private:
    void FixedUpdate() override {
        if (leftInteractor && leftGrabTransform) leftInteractor->attachPoint = leftGrabTransform;
        if (rightInteractor && rightGrabTransform) rightInteractor->attachPoint = rightGrabTransform;
    }
};

}  // namespace velmora::mobile
