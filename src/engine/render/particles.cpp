/*
 * Simulates particles on the processor and draws each as a quad turned to the viewer. Playing sets
 * flags that LateUpdate acts on each frame, when it moves the particles, drops the expired ones
 * and emits new ones. Positions and velocities are measured from the object when the particles
 * follow it and from the world's origin otherwise, so Emit and DrawInWorld have to agree on that
 * choice.
 */
#include "engine/render/particles.h"

namespace velmora {
namespace {

/// The first share of its life, over which a particle swells from nothing instead of popping up.
constexpr float SwellShare = 0.08f;

}  // namespace

void ParticleSystem::Play() {
    for (const auto& system : Family()) system->Restart();
}

void ParticleSystem::Stop() {
    for (const auto& system : Family()) system->playing_ = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : Family()) system->particles_.clear();
}

// Other systems on this very object are left out, so two effects side by side can be played apart,
// while those on child objects follow along.
std::vector<Ref<ParticleSystem>> ParticleSystem::Family() {
    auto family = GetObject().GetAllInChildren<ParticleSystem>(Inactive::Include);
    std::erase_if(family,
                  [this](const auto& other) { return &other->GetObject() == &GetObject() && other.Get() != this; });
    return family;
}

void ParticleSystem::Restart() {
    playing_ = burstDue_ = true;
    played_ = {};
}

void ParticleSystem::OnEnabled() {
    Effect::OnEnabled();
    if (settings.playsWhenEnabled) Restart();
}

void ParticleSystem::OnDisabled() {
    Effect::OnDisabled();
    playing_ = false;
    particles_.clear();
}

// Emitting comes last because Emit already moves a new particle by its own age; the frame's full
// Move on top would carry it too far.
void ParticleSystem::LateUpdate() {
    const float seconds = Time::DeltaSeconds(clock);
    for (Particle& particle : particles_) Move(particle, seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (playing_) EmitOver(seconds);
}

// At a rate of 100 with nothing owed, a frame of 0.035 s earns 3.5 particles: three are born with
// ages of 0.025, 0.015 and 0.005 s, and 0.5 stays owed. A burst that falls due while emission is
// off is spent, not saved up.
void ParticleSystem::EmitOver(float seconds) {
    const bool bursts = std::exchange(burstDue_, false);
    played_ += Seconds(seconds);
    if (played_ >= settings.duration) {
        played_ = {};
        playing_ = burstDue_ = settings.loops;
    }
    if (!emissionEnabled) return;

    for (int i = 0; bursts && i < settings.burst; ++i) Emit(0);
    // Each is born at its own moment within the frame, so that a jet shows no clumps.
    for (owed_ += settings.rate * seconds; owed_ >= 1; owed_ -= 1) Emit((owed_ - 1) / settings.rate);
}

void ParticleSystem::Emit(float age) {
    if (ParticleCount() >= settings.maxParticles) return;

    // Drawing the cosine evenly, rather than the angle, spreads the directions evenly over the
    // sphere's cap. A spread of 180 gives -1 to 1, the whole sphere.
    const float forward = random_.Range(std::cos(glm::radians(settings.spread)), 1.f);
    const float around = random_.Range(0.f, 2 * Pi);
    const Vec3 direction(Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - forward * forward, 0.f)),
                         forward);
    const Pose from = settings.followsObject ? Pose{} : GetObject().GetPose();
    const float spin = Draw(settings.spin);

    Particle particle{
        .position = from.position + random_.InsideUnitSphere() * settings.radius,
        .velocity = from.rotation * direction * Draw(settings.speed),
        .color = settings.colors.empty() ? Color() : settings.colors[random_.Range(0, int(settings.colors.size()))],
        .size = Draw(settings.size),
        .angle = spin == 0 ? 0 : random_.Range(0.f, 360.f),
        .spin = spin,
        .lifetime = Draw(settings.lifetime),
    };
    Move(particle, age);
    particles_.push_back(particle);
}

// Dividing for drag, instead of subtracting, slows a particle without ever turning it back,
// however long the frame: a drag of 2 halves the speed over 0.5 s and leaves 1/11 of it over 5 s.
void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.velocity.y -= settings.gravity * seconds;
    particle.velocity /= 1 + settings.drag * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
}

std::optional<Vec3> ParticleSystem::SortPoint(const View& view) {
    if (particles_.empty() || !view.Shows(GetObject().Layer())) return std::nullopt;
    return settings.followsObject ? GetObject().Position() : particles_[particles_.size() / 2].position;
}

void ParticleSystem::DrawInWorld(const View& view) {
    SpritePainter& painter = SpritePainter::Get();
    const Pose space = Space();
    const Quat toScreen = glm::inverse(view.eye.rotation);

    for (const Particle& particle : particles_) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        // It keeps its size for most of its life, and changes it late.
        const float size = particle.size * Lerp(1.f, settings.endSize, settings.endSize < 1 ? life * life : life) *
                           Lerp(0.4f, 1.f, life / SwellShare);
        Color color = Lerp(particle.color, settings.endColor.value_or(particle.color), life);
        if (settings.fade > 0) color.a *= Clamp01((1 - life) / settings.fade);

        // The flight as the viewer sees it, without its depth. At 10 m/s sideways and a streak of
        // 0.02, a particle of size 0.1 gets a quad 0.3 long and 0.1 high. One without any stretch
        // is turned by its own angle instead, which also avoids a division by zero.
        const Vec2 flight = toScreen * (space.rotation * particle.velocity) * settings.streak;
        const float stretch = glm::length(flight);
        const float angle = glm::radians(particle.angle);
        const Vec2 along = stretch > 0 ? flight / stretch : Vec2(std::cos(angle), std::sin(angle));
        const Vec3 right = view.eye.rotation * Vec3(along, 0) * ((size + stretch) / 2);
        const Vec3 up = view.eye.rotation * Vec3(-along.y, along.x, 0) * (size / 2);

        const Vec3 center = space.position + space.rotation * particle.position;
        const Pixel paint = SpritePainter::Blended(color, settings.additive);
        painter.AddQuad({center - right + up, {0, 1}, paint}, {center + right + up, {1, 1}, paint},
                        {center - right - up, {0, 0}, paint}, {center + right - up, {1, 0}, paint});
    }
    painter.Paint(view, settings.texture ? *settings.texture : painter.TextureOf(settings.shape));
}

}  // namespace velmora
