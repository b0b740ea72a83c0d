#pragma once

#include "mobile/hands/mobile_interactor.h"
#include "mobile/hands/swept_tools.h"

namespace velmora::mobile {

/// Takes what the finger goes down on, and holds it while the finger stays down: the stamps, the wand, a swung item.
class MobilePrimaryInteractor final : public MobileInteractor {
public:
    Ref<MobileScannerBehaviour> mobileScannerBehaviour;
    /// A held stamp glides at this object's height.
    Ref<Object> stampYPosition;
    /// Euler angles.
    Vec3 stampHandRotation;

    void ReleaseGrabbedObject() override;

private:
    bool ShouldReleaseObjectOnTravel(int) const override { return true; }
    void TouchBeganUpdate(const TouchInput& touch) override;
    void TouchMoveUpdate(const TouchInput& touch) override;
    void TouchReleaseUpdate(const TouchInput& touch) override;

    /// False when it holds nothing that follows the finger.
    bool MoveHeldTool(Vec2 screenPosition);
    void MoveOverStampPlane(Vec2 screenPosition);
};

}  // namespace velmora::mobile
