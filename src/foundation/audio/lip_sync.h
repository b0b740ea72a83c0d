#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"

namespace velmora::foundation {

/// Opens a mouth as far as a voice is loud. The voice is sampled every interval, and the mouth eases towards it in
/// between; the animator's mouth layer plays the lip-sync state.
class LipSync : public Component {
public:
    /// The voice that it follows.
    Ref<AudioSource> voice;
    /// Its layer 1 is the mouth's.
    Ref<Animator> anim;
    float rangeMultiply = 30;
    Seconds interval = 50ms;
    /// How fast the mouth follows, in shares of the way to the second.
    float intensityLerpTime = 30;
    /// Anything quieter is silence.
    float intensityThreshold = 0.2f;
    /// From this intensity on, the speaking mouth wholly replaces the expression's.
    float switchThreshold = 0.3f;
    std::string NormalLipsyncStateName = "NormalLipsync";

    void IgnoreLayer(bool value) { isIgnored_ = value; }

protected:
    static constexpr int MouthLayer = 1;

    void Start() override { OpenMouth(0); }
    void Update() override;
    void OpenMouth(float amount);

private:
    float intensity_ = 0;
    float previousIntensity_ = 0;
    Seconds timer_{};
    bool isIgnored_ = false;
};

}  // namespace velmora::foundation
