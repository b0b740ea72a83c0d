/*
 * Defines three explosions, each a code paired with a template that builds its sight and sound.
 * The Show functions fill an effect object through Burst, which also sets how long it lasts. For
 * explosions that act on passengers, WithReach wraps the builder so that a brief trigger is added
 * after the show. The public functions hand out either the bare constants or wrapped copies of
 * them, so a code looks and sounds the same in both.
 */
#include "scenes/items/explosions.h"

#include "engine/render/model_data.h"
#include "foundation/audio/sounds.h"
#include "foundation/palette.h"
#include "items/behaviours/reactions.h"
#include "items/effects/particle_effects.h"
#include "scenes/items/effects.h"

namespace velmora::scenes {
namespace {

// Each cloud gets a child and a ParticleSystem of its own, so clouds with different settings play
// together. The 2.5 s must outlast the longest particle: those of Confetti live up to 2.2 s.
void Burst(Object& effect, std::string_view soundKey, const std::vector<ParticleSettings>& clouds) {
    for (const ParticleSettings& cloud : clouds) effect.AddChild("Particles").Add<ParticleSystem>(cloud);
    foundation::AddSound(effect, soundKey, {.playOnAwake = true});
    effect.Add<items::TemporaryVFX>(2.5s);
}

void ShowFirework(Object& effect) {
    // A flash to catch the eye, streaks that fly far, and stars that hang in the air and drift down.
    const ParticleSettings flash{.burst = 1,
                                 .lifetime = 0.16f,
                                 .shape = SpriteShape::Star,
                                 .size = 0.4f,
                                 .endSize = 2,
                                 .colors = {palette::Yellow},
                                 .fade = 0.6f};
    const ParticleSettings streaks{.burst = 70,
                                   .radius = 0.05f,
                                   .speed = {3.5f, 5.5f},
                                   .lifetime = {0.5f, 0.8f},
                                   .gravity = 1.5f,
                                   .drag = 2.2f,
                                   .size = {0.035f, 0.05f},
                                   .streak = 0.045f,
                                   .colors = {palette::Yellow, PaletteColor("orange"), palette::Sky},
                                   .fade = 0.4f};
    // Confetti supplies what is not overridden below: the drag, the spin and the five colours.
    ParticleSettings stars = Confetti(90);
    stars.shape = SpriteShape::Star;
    stars.size = {0.14f, 0.24f};
    stars.speed = {1.8f, 3};
    stars.lifetime = {1.1f, 1.7f};
    stars.gravity = 1.2f;
    stars.endSize = 0.4f;
    stars.fade = 0.35f;
    Burst(effect, "fx/firework_burst", {flash, streaks, stars});
}

void ShowPinata(Object& effect) { Burst(effect, "fx/confetti", {Confetti(140)}); }

void ShowBlast(Object& effect) {
    const ParticleSettings fire{.burst = 36,
                                .radius = 0.1f,
                                .speed = {0.8f, 2.6f},
                                .lifetime = {0.4f, 0.9f},
                                .gravity = -1.5f,
                                .drag = 4,
                                .size = {0.2f, 0.42f},
                                .colors = {palette::Yellow, PaletteColor("orange"), PaletteColor("flame")},
                                .endColor = PaletteColor("grey")};
    Burst(effect, "fx/explosion_small", {fire, Sparkles(palette::Yellow, 24)});
}

// The local explosions and MirroredExplosions both draw on these constants, which keeps their
// codes equal. Only functions are stored, so the palette lookups wait until an effect is built.
const items::ExplosionByCode Firework{1, {"Firework explosion", ShowFirework}};
const items::ExplosionByCode Pinata{2, {"Pinata explosion", ShowPinata}};
const items::ExplosionByCode Blast{3, {"Blast", ShowBlast}};

/// Adds a short-lived trigger around the explosion, to which `arm` gives its effect.
items::ExplosionByCode WithReach(items::ExplosionByCode explosion, float radius, Builder arm) {
    // The old builder is captured before `build` is overwritten, so the new one can call it
    // without calling itself. The explosion came in by value, so the shared constant keeps its
    // plain builder.
    explosion.effect.build = [show = explosion.effect.build, radius, arm](Object& effect) {
        show(effect);
        auto& reach = effect.AddChild("Reach").With(arm);
        reach.Add<SphereCollider>(radius).AsTrigger();
        // The trigger is given 0.2 s and the show 2.5 s, so that walking into the lingering
        // particles does not count as being hit.
        reach.Add<items::TemporaryVFX>(200ms);
    };
    return explosion;
}

}  // namespace

items::ExplosionByCode FireworkExplosion() {
    return WithReach(Firework, 0.5f, [](Object& reach) { reach.Add<items::RequestPassengerStateOnTriggerEnter>(); });
}

items::ExplosionByCode PinataExplosion() { return Pinata; }

items::ExplosionByCode BlastExplosion() {
    return WithReach(Blast, 0.9f, [](Object& reach) { reach.Add<items::ExplodePassengerOnTriggerEnter>().power = 25; });
}

// None of these went through WithReach, so code 3 here shows the fire but brings no trigger to
// throw a passenger.
items::ItemExplosionsList MirroredExplosions() { return {Firework, Pinata, Blast}; }

}  // namespace velmora::scenes
