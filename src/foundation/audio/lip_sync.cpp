#include "foundation/audio/lip_sync.h"

namespace velmora::foundation {

void LipSync::Update() {
    if (!voice) return;
    timer_ += Time::Delta();
    if (isIgnored_) {
        OpenMouth(0);
    } else if (timer_ >= interval) {
        timer_ = 0s;
        intensity_ = Clamp01(std::abs(voice->OutputSample()) * rangeMultiply);
        if (intensity_ < intensityThreshold) intensity_ = 0;
        // At twenty frames a second or fewer every frame takes a sample, and the mouth must still move.
        if (Time::Delta() >= interval) OpenMouth(previousIntensity_ = intensity_);
    } else if (intensity_ != 0 || previousIntensity_ != 0) {
        previousIntensity_ = Lerp(previousIntensity_, intensity_, Time::DeltaSeconds() * intensityLerpTime);
        OpenMouth(previousIntensity_);
    }
}

void LipSync::OpenMouth(float amount) {
    anim->SetLayerWeight(MouthLayer, amount / switchThreshold);
    anim->Play(NormalLipsyncStateName, MouthLayer, amount);
}

}  // namespace velmora::foundation
