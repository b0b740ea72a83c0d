#pragma once

#include "engine/render/particles.h"

namespace velmora::items {

/// The particle systems of one effect that runs for as long as a trigger is held.
class ParticlesEffectsMarker final : public Component {
public:
    std::vector<Ref<ParticleSystem>> particles;

    /// Either way, what is in the air lives on.
    void SetEmitting(bool emitting) const {
        for (const auto& system : particles) {
            system->emissionEnabled = emitting;
            if (emitting) system->Play();
        }
    }
};

/// Marks an effect sized for its item as its holder sees it, in miniature a hand's breadth from his eye. The copies
/// that the others see show the item whole, and grow the effect with it.
class HeldInMiniature final : public Component {
public:
    /// The size of the item in the hand, as a share of its whole size.
    float share = 1;
};

/// An effect that clears itself away.
class TemporaryVFX final : public Component {
public:
    explicit TemporaryVFX(Seconds lifetime) : duration(lifetime) {}

    Seconds duration;

private:
    void Start() override {
        rx::Timer(duration).Subscribe(*this, [this] { GetObject().Destroy(); });
    }
};

}  // namespace velmora::items
