#pragma once

#include "engine/assets/assets.h"
#include "engine/ui/controls.h"

namespace velmora::items {
class ScannerView;
}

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

/// Whether the use button turns the item to the passenger while it is used.
enum class Aim { Ahead, AtPassenger };

/// A button that is pressed for as long as the item's trigger is to be pulled.
ui::Button& AddUseAction(Object& item, std::string_view key = "common.use", std::string_view icon = "touch_app",
                         Aim aim = Aim::Ahead);

/// The row in the screen's corner that shows while the item is held.
Object& ActionRow(Object& item);

/// A click, and a pulse for a hand that still holds it, whenever the wand comes home to the desk.
void AddWandRest(Object& booth, items::ScannerView& wand);

/// The streak behind the wand, and behind a swung item.
ObjectTemplate SwingTrail();

}  // namespace velmora::scenes
