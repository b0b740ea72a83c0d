/*
 * Puts together what every grabbable item shares: layer, model, body, grab, controller, respawning
 * and sounds. AddItemParts makes these on the root and returns them as ItemParts, a bundle of
 * references that behaviours then build on and that is valid only as long as the object is. The
 * rest are helpers for muzzles, sounds and jets.
 */
#include "scenes/items/item_parts.h"

#include "engine/render/model.h"
#include "foundation/audio/sounds.h"
#include "foundation/layers.h"
#include "items/grab/grab_components.h"
#include "scenes/items/effects.h"

namespace velmora::scenes {
namespace {

/// Too light to knock anybody down.
constexpr float ItemMass = 0.3f;

}  // namespace

Object& MuzzleOf(Object& visual, const Bounds& bounds) {
    // A model without a muzzle gets one at the +X end of its bounds. It keeps this name, so later
    // calls find it again instead of adding another.
    if (const auto muzzle = visual.Find("Muzzle")) return *muzzle;
    return visual.AddChild("Muzzle", {bounds.max.x, bounds.Center().y, 0}, LookRotation(axis::Right));
}

Object& ItemParts::Muzzle() const { return MuzzleOf(visual, bounds); }

void ItemParts::HoldLikeAGun() const {
    const Object& muzzle = Muzzle();
    const auto grip = visual.Find("Grip");
    // What lies in a suitcase has its grip towards -Z.
    const Vec3 up = grip ? muzzle.Position() - grip->Position() : root.Forward();
    // Forward along the muzzle, with up running from the grip to the muzzle, so the grip hangs
    // below.
    grab.attachPoint = root.AddChild("Attach point").SetRotation(LookRotation(muzzle.Forward(), up));
}

foundation::SoundSequence ItemParts::Sound(std::string_view key) const { return {{foundation::AddSound(root, key)}}; }

ItemParts AddItemParts(Object& root, const std::string& model) {
    root.SetLayer(foundation::LayerConstants::Item);
    auto& visual = root.AddChild("Visual").With(Model(model));
    const Bounds bounds = LoadModel(model)->bounds;
    auto& body = root.Add<RigidBody>(ItemMass);

    auto& grab = root.Add<GrabInteractable>();
    // The hand's speed is the camera's. Only a throw sends an item flying.
    grab.throwStrength = 0;
    grab.filters = {root.Add<items::OneHandSelectable>()};
    root.Add<items::HapticGrabbable>().xrGrabInteractable = grab;
    auto& controller = root.Add<items::XRGrabInteractableItemController>();
    controller.grabInteractable = grab;

    auto& respawnable = AddRespawnOnRelease(root);
    // The middle of the underside, in the root's own space.
    respawnable.foot = {bounds.Center().x, bounds.min.y, bounds.Center().z};

    auto& sounds = root.Add<foundation::XRInteractableAudioView>();
    sounds.interactable = grab;
    const ItemParts parts{root, visual, bounds, body, grab, respawnable, controller, sounds};
    sounds.onGrabList = parts.Sound("fx/grab");
    return parts;
}

void PlayOn(Object& object, const Observable<Unit>& cue, std::string_view soundKey) {
    auto& sound = foundation::AddSound(object, soundKey);
    cue.Subscribe(sound, [&sound] { sound.ReproduceOneShot(); });
}

// `speed` must be above 0, as the lifetime is 2 / speed. At speed 3 and final size 0.14, particles
// live 0.67 seconds and grow 0.14 / 0.004 = 35 times.
ParticleSettings Jet(std::vector<Color> colors, float speed, float finalSize) {
    constexpr float StartSize = 0.004f;
    constexpr float Reach = 2;
    return {.rate = 110,
            .loops = true,
            .spread = 5,
            .speed = {0.8f * speed, speed},
            .lifetime = Reach / speed,
            .size = {0.6f * StartSize, StartSize},
            .endSize = finalSize / StartSize,
            .colors = std::move(colors),
            .fade = 0.3f};
}

}  // namespace velmora::scenes
