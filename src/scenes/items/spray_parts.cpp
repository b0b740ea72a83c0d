/*
 * Turns an item into a working spray: a jet at its muzzle, a controller for its copy, sounds that
 * follow its state, and a tap action. The sound part stands alone and serves anything that has a
 * stream of on and off values.
 */
#include "scenes/items/spray_parts.h"

#include <map>

#include "engine/render/model_data.h"
#include "foundation/audio/sounds.h"
#include "foundation/palette.h"
#include "items/replica/passenger_item_replica.h"
#include "scenes/items/effects.h"
#include "scenes/player/item_actions.h"
#include "scenes/player/touch_items.h"

namespace velmora::scenes {
namespace {

/// The burst as a spray sets off and the breath as it stops, around the loop that runs between. Either may be empty.
struct Ends {
    std::string_view start;
    std::string_view end;
};

// The keys and values view string literals, which last as long as the program. A loop that is not
// listed has neither burst nor breath.
const std::map<std::string_view, Ends> EndsOfLoop{
    {"fx/spray_loop", {"fx/spray_start", "fx/spray_end"}},
    {"fx/flame_loop", {"fx/flame_start", "fx/flame_end"}},
    {"fx/torch_loop", {"fx/torch_start", {}}},
    {"fx/water_loop", {"fx/water_squirt", {}}},
};

/// Heard once, if there is one.
Ref<foundation::LocalizedAudioResource> OneOff(Object& parent, std::string_view key) {
    if (key.empty()) return {};
    return foundation::AddSound(parent, key);
}

}  // namespace

// The lambda's reference is to the sound component itself, not to a local variable, so it outlives
// this call.
void SoundWhileOn(Object& object, const Observable<bool>& switches, std::string_view loopSound) {
    auto& hiss = foundation::AddSound(object, loopSound);
    switches.Subscribe(hiss, [&hiss](bool isOn) { isOn ? hiss.Reproduce() : hiss.Stop(); });
    if (const auto ends = EndsOfLoop.find(loopSound); ends != EndsOfLoop.end()) {
        switches.Subscribe(
            hiss, [start = OneOff(object, ends->second.start), end = OneOff(object, ends->second.end)](bool isOn) {
                // The one-off sounds are made once, at subscription, and reused at each switch.
                // With "fx/torch_loop", true plays "fx/torch_start", while false finds an empty
                // reference and stays silent.
                if (const auto& cue = isOn ? start : end) cue->Reproduce();
            });
    }
}

// Call this after the replica spawner has been added, as `BuildItem` does by adding it before the
// item's behaviour. A loose item's spawner is then pointed at the spray's controller; one added
// later would miss that.
void FitSpray(const ItemParts& item, items::BaseSpray& spray, ParticleSettings jet, std::string_view loopSound) {
    constexpr float ArmsLength = 1.5f;

    auto& marker = item.root.Add<items::ParticlesEffectsMarker>();
    marker.particles = {AddParticles(item.Muzzle(), std::move(jet))};
    spray.particlesMarker = marker;
    spray.grabInteractable = item.grab;
    spray.contactDistance = ArmsLength;

    // The others see it spray however it was set off.
    auto& controller = item.root.Add<items::SprayItemController>();
    controller.grabInteractable = item.grab;
    controller.spray = spray;
    if (const auto copied = item.root.Get<items::ControllablePassengerItemReplicaSpawner>()) {
        copied->itemController = controller;
    }

    SoundWhileOn(item.root, spray.IsSpraying().Changes(), loopSound);

    item.HoldLikeAGun();
    MakeTappable(item.root);
    AddSprayAction(item.root);
}

// The changes are made to this call's own settings, so other jets keep what `Jet` gives them.
ParticleSettings FlameJet(float finalSize) {
    ParticleSettings jet = Jet({palette::Yellow, PaletteColor("orange")}, 4, finalSize);
    jet.endColor = PaletteColor("flame");
    jet.gravity = -0.8f;
    return jet;
}

}  // namespace velmora::scenes
