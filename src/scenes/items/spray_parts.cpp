#include "scenes/items/spray_parts.h"

#include "engine/render/model_data.h"
#include "foundation/audio/sounds.h"
#include "foundation/palette.h"
#include "items/replica/passenger_item_replica.h"
#include "scenes/items/effects.h"
#include "scenes/player/item_actions.h"
#include "scenes/player/touch_items.h"

namespace velmora::scenes {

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

    auto& hiss = foundation::AddSound(item.root, loopSound);
    spray.IsSpraying().Changes().Subscribe(hiss, [&hiss](bool isOn) { isOn ? hiss.Reproduce() : hiss.Stop(); });

    item.HoldLikeAGun();
    MakeTappable(item.root);
    AddSprayAction(item.root);
}

ParticleSettings FlameJet(float finalSize) {
    ParticleSettings jet = Jet({palette::Yellow, PaletteColor("orange")}, 4, finalSize);
    jet.endColor = PaletteColor("flame");
    jet.gravity = -0.8f;
    return jet;
}

}  // namespace velmora::scenes
