#pragma once

#include "engine/assets/assets.h"
#include "engine/ui/controls.h"

/// What an object's template adds so that it can be played with by touch. The object has its GrabInteractable already.
namespace velmora::scenes {

struct HeldLook {
    /// Its diagonal, as a share of the screen's height.
    float size = 0.42f;
    /// Otherwise it keeps still, its +Z pointing away from the player.
    bool spins = true;
};

/// A tap takes it, and shows it before the camera until the next tap.
void MakeTappable(Object& item, HeldLook look = {});

// Each gives the item a button that shows while it is held, but not in training. Add the behaviour it drives first.
// What is aimed needs an attach point whose +Z is the muzzle's direction.

void AddFeedAction(Object& food);
void AddBlasterAction(Object& blaster);
void AddTaserAction(Object& taser);
void AddSprayAction(Object& spray);
/// The item stands upright for the swing if its own +Y is its length; otherwise give its turn.
void AddSwingAction(Object& item, Quat turn = {});
/// `speed` is in metres a second.
void AddThrowAction(Object& item, float speed = 10);

/// A button that is pressed for as long as the item's trigger is to be pulled.
ui::Button& AddUseAction(Object& item, std::string_view key = "common.use", std::string_view icon = "touch_app");

/// A plain button beside the item's others, shown while it is held.
ui::Button& AddActionButton(Object& item, std::string_view key, std::string_view icon);

/// The streak behind the wand, and behind a swung item.
ObjectTemplate SwingTrail();

}  // namespace velmora::scenes
