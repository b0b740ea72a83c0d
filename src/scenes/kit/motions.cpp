/*
 * Enabling rewinds a scale spring, and updates then play it out to full size.
 */
#include "scenes/kit/motions.h"

namespace velmora::scenes::kit {
namespace {

constexpr Seconds PopTime = 220ms;
constexpr float PopFromScale = 0.82f;
constexpr float Overshoot = 2.2f;

}  // namespace

void PopInMotion::OnEnabled() {
    shown_ = {};
    GetObject().SetLocalScale(PopFromScale);
}

void PopInMotion::Update() {
    if (shown_ >= PopTime) return;
    shown_ += Time::Delta(Clock::Real);
    const float left = 1 - Clamp01(shown_ / PopTime);
    // Scale is 0.82 at left 1, exceeds 1 once left drops below 0.6875, peaks near 1.028 and ends
    // at 1.
    GetObject().SetLocalScale(1 - (1 - PopFromScale) * left * left * ((Overshoot + 1) * left - Overshoot));
}

}  // namespace velmora::scenes::kit
