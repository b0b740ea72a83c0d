#pragma once

#include "engine/scene/component.h"

namespace velmora {

struct HapticPulse {
    /// From 0 to 1.
    float amplitude = 0;
    Seconds duration{};
};

/// Where a hand's vibrations go. A device that can vibrate listens to them.
class Haptics final : public Component {
public:
    void Pulse(float amplitude, Seconds duration) const { pulses_.OnNext({Clamp01(amplitude), duration}); }
    Observable<HapticPulse> OnPulse() const { return pulses_; }

private:
    Subject<HapticPulse> pulses_;
};

}  // namespace velmora
