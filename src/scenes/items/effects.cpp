/*
 * Builds the small particle effects that items and tools share, and wires up the puff in which a
 * thing vanishes and returns. The functions that return settings leave them for the caller to
 * adjust, the templates make objects that are removed after a fixed time, and the Add functions
 * put components on an object that already exists. A release is wired from the grab component
 * through the release listener to the Respawnable, whose poofable comes from AddPoof and carries a
 * Puff as its particles.
 */
#include "scenes/items/effects.h"

#include "engine/render/camera.h"
#include "foundation/audio/sounds.h"
#include "foundation/palette.h"
#include "items/effects/particle_effects.h"

namespace velmora::scenes {
namespace {

/// Things are let go a hand's breadth from the lens, where a puff of full size would fill the screen.
class ShrinkNearCamera final : public Component {
    static constexpr float FullSizeDistance = 1;

    // Needs a ParticleSystem on the same object, which is fetched without a check, so Puff adds
    // that one first. The share is taken once, from the distance at creation: at 0.3 m it is 0.3
    // and a particle of 0.04 becomes 0.012, while from one metre on nothing changes. Without a
    // main camera the puff keeps its full size.
    void OnCreated() override {
        const auto camera = Camera::Main();
        if (!camera) return;
        const float share =
            Clamp01(glm::distance(camera->GetObject().Position(), GetObject().Position()) / FullSizeDistance);
        ParticleSettings& settings = GetObject().Get<ParticleSystem>()->settings;
        settings.radius *= share;
        settings.speed = {settings.speed.low * share, settings.speed.high * share};
        settings.size = {settings.size.low * share, settings.size.high * share};
    }
};

}  // namespace

// The factor scales spread, speed and particle size together, so a larger puff keeps its
// proportions; the burst and the lifetimes stay fixed. The longest particle lives 0.45 s, within
// the 600 ms given to the object.
ObjectTemplate Puff(float size) {
    return {"Puff", [size](Object& puff) {
                puff.Add<ParticleSystem>(ParticleSettings{.burst = 10,
                                                          .radius = 0.04f * size,
                                                          .speed = {0.3f * size, 0.7f * size},
                                                          .lifetime = {0.25f, 0.45f},
                                                          .drag = 4,
                                                          .size = {0.04f * size, 0.08f * size},
                                                          .colors = {palette::Paper, palette::Wall}});
                puff.Add<ShrinkNearCamera>();
                puff.Add<items::TemporaryVFX>(600ms);
                foundation::AddSound(puff, "fx/pop", {.volume = 0.25f, .playOnAwake = true});
            }};
}

ObjectTemplate HitStars() {
    return {"Hit stars", [](Object& stars) {
                stars.Add<ParticleSystem>(Sparkles(palette::Yellow));
                stars.Add<items::TemporaryVFX>(1s);
            }};
}

items::SingleScalePoofable& AddPoof(Object& object, float puffSize) {
    auto& poof = object.Add<items::SingleScalePoofable>();
    poof.particlePrefab = Puff(puffSize);
    poof.delayAfterPoof = 180ms;
    return poof;
}

// The GrabInteractable is looked up during this call, so one added later would not be wired.
// Saving the starting position is left to the caller, through the returned Respawnable.
items::Respawnable& AddRespawnOnRelease(Object& object) {
    auto& poof = AddPoof(object);
    // Gone at once: back at its true size, a thing that was held to the eye would blot out the view.
    poof.animationCurveOut = [](float) { return 1.f; };
    auto& respawnable = object.Add<items::Respawnable>();
    respawnable.poofable = poof;
    auto& onRelease = object.Add<items::RespawnRespawnableOnRelease>();
    onRelease.grabInteractable = object.Get<GrabInteractable>();
    onRelease.respawnable = respawnable;
    return respawnable;
}

ParticleSystem& AddParticles(Object& parent, ParticleSettings settings, Vec3 position, Quat rotation) {
    // The settings are a copy, so the caller's own keep their flag.
    settings.playsWhenEnabled = false;
    return parent.AddChild("Particles", position, rotation).Add<ParticleSystem>(std::move(settings));
}

ParticleSettings Sparkles(Color color, int count) {
    return {.burst = count,
            .speed = {0.4f, 1.2f},
            .lifetime = {0.3f, 0.6f},
            .drag = 3,
            .spin = {-200, 200},
            .shape = SpriteShape::Star,
            .size = {0.05f, 0.1f},
            .colors = {color, palette::Paper}};
}

ParticleSettings Confetti(int count) {
    return {.burst = count,
            .speed = {1, 3.5f},
            .lifetime = {1.2f, 2.2f},
            .gravity = 2.5f,
            .drag = 2.5f,
            .spin = {-400, 400},
            .shape = SpriteShape::Square,
            .size = {0.025f, 0.05f},
            .endSize = 0.8f,
            .colors = {palette::Yellow, palette::Red, palette::Green, palette::Sky, Color::Hex(0xE86FC4)},
            .fade = 0.2f};
}

// Negative gravity makes the particles rise. Their size follows the fire: a radius of 0.1 gives
// 0.035 to 0.06.
ParticleSettings Flames(float radius) {
    return {.rate = 70,
            .loops = true,
            .radius = radius,
            .speed = {0, 0.15f},
            .lifetime = {0.4f, 0.7f},
            .gravity = -1.8f,
            .size = {0.35f * radius, 0.6f * radius},
            .colors = {palette::Yellow, Color::Hex(0xFF8A2A)},
            .endColor = palette::Red};
}

}  // namespace velmora::scenes
