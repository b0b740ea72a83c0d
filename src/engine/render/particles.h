#pragma once

#include "engine/core/random.h"
#include "engine/render/effect.h"
#include "engine/render/sprite_painter.h"

namespace velmora {

/// A value that each particle draws anew, between two ends.
struct Between {
    constexpr Between(float value) : low(value), high(value) {}
    constexpr Between(float low, float high) : low(low), high(high) {}

    float low;
    float high;
};

/// What an effect looks like. Metres, seconds and degrees; the object's scale plays no part.
struct ParticleSettings {
    /// Emitted at once by each Play.
    int burst = 0;
    /// Emitted each second, for `duration` or, when it loops, until it is stopped.
    float rate = 0;
    Seconds duration = 1s;
    bool loops = false;
    bool playsWhenEnabled = true;

    /// They start inside a ball of this radius, and fly within `spread` of the object's +Z: 180 is every way.
    float radius = 0;
    float spread = 180;
    Between speed = 1;
    Between lifetime = 1;
    /// Downwards; negative makes them rise.
    float gravity = 0;
    /// The share of its speed that a particle loses in a second, roughly.
    float drag = 0;
    Between spin = 0;

    SpriteShape shape = SpriteShape::Ball;
    /// Replaces the shape.
    std::shared_ptr<Texture> texture;
    Between size = 0.1f;
    /// The size at the end of its life, as a share of that at its start.
    float endSize = 0;
    /// When above 0, a particle is drawn out along the way it flies in this many seconds.
    float streak = 0;

    /// Each particle takes one.
    std::vector<Color> colors{Color()};
    /// What its colour turns into over its life.
    std::optional<Color> endColor;
    /// The last share of its life, over which it fades away.
    float fade = 0;
    /// They add light, as sparks do. In a bright room that reads as white.
    bool additive = false;

    /// Whether those in the air move with the object.
    bool followsObject = false;
    int maxParticles = 300;
};

/// Emits and draws particles. Disabling it, or deactivating its object, clears them.
class ParticleSystem final : public Effect {
public:
    explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

    ParticleSettings settings;
    Clock clock = Clock::Game;
    /// While it is off, a system that plays emits nothing.
    bool emissionEnabled = true;

    /// Starts from the beginning. Those already in the air live on, as they do after Stop.
    /// Like Stop and Clear, it also reaches the systems of the object's children.
    void Play();
    void Stop();
    void Clear();

    bool IsEmitting() const { return playing_ && emissionEnabled; }
    /// Until it has stopped and its last particle is gone.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return int(particles_.size()); }

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float age;
        float lifetime;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void LateUpdate() override;
    std::optional<Vec3> SortPoint(const View& view) override;
    void DrawInWorld(const View& view) override;

    std::vector<Ref<ParticleSystem>> Family();
    void Restart();
    void EmitOver(float seconds);
    void Emit(float age);
    void Move(Particle& particle, float seconds) const;
    /// Where the particles' positions and velocities are measured from.
    Pose Space() const { return settings.followsObject ? GetObject().GetPose() : Pose{}; }
    float Draw(Between range) { return random_.Range(range.low, range.high); }

    std::vector<Particle> particles_;
    RandomGenerator random_{std::uint64_t(InstanceId())};
    Seconds played_{};
    /// The fraction of a particle that the rate has earned so far.
    float owed_ = 0;
    bool playing_ = false;
    bool burstDue_ = false;
};

}  // namespace velmora
