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
