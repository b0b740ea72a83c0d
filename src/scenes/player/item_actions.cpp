/*
 * Gives held items their on-screen action buttons. AddAction does the common part: it makes a row
 * for the item, adds the action component to it, and connects the item's grab component and a new
 * button. The public functions then hand the action the behaviour it drives, which they look up on
 * the item at that moment, so the behaviour has to be there already.
 */
#include "scenes/player/item_actions.h"

#include "items/api/respawnable.h"
#include "items/behaviours/guns.h"
#include "items/behaviours/sprays.h"
#include "items/taser/taser.h"
#include "mobile/actions/item_actions.h"
#include "passengers/body/consumables.h"
#include "scenes/kit/kit.h"
#include "scenes/player/touch_items.h"

namespace velmora::scenes {
namespace {

/// Gentler than the wand's: these are made for hitting.
constexpr float SwingSpeed = 3;
constexpr float SwingOffset = -0.05f;

/// Each action has an object of its own, with its button inside.
template <class Action>
Action& AddAction(Object& item, std::string_view key, std::string_view icon) {
    const BuildScope scope;
    auto& object = kit::Row(ActionRow(item)).GetObject();
    auto& action = object.Add<Action>();
    // Read from the item and not from the new row, so the item must have its grab component before
    // it gets an action.
    action.grabInteractable = item.Get<GrabInteractable>();
    action.button = kit::HeroButton(object, key, icon);
    return action;
}

}  // namespace

void AddFeedAction(Object& food) {
    AddAction<mobile::FeedPassengerAction>(food, "player.feed", "restaurant").consumeTrigger =
        food.Get<passengers::ConsumeTrigger>();
}

void AddBlasterAction(Object& blaster) {
    AddAction<mobile::ShootBlasterAction>(blaster, "player.shoot", "gps_fixed").blaster = blaster.Get<items::Blaster>();
}

void AddTaserAction(Object& taser) {
    AddAction<mobile::ShootTaserAction>(taser, "player.shoot", "bolt").taser = taser.Get<items::Taser>();
}

void AddSprayAction(Object& spray) {
    AddAction<mobile::SprayAction>(spray, "player.spray", "air").spray = spray.Get<items::BaseSpray>();
}

// Adds two cooperating parts: the behaviour on the item, which holds the swing's settings, and the
// action in the button row, which refers to it.
void AddSwingAction(Object& item, Quat turn) {
    auto& swung = item.Add<mobile::InteractOverPassengerBehaviour>();
    swung.trailPrefab = SwingTrail();
    swung.collisionVelocityThreshold = SwingSpeed;
    swung.offsetFromPassenger = SwingOffset;
    // The conjugate of a unit quaternion is its inverse, so this child undoes the given turn. For
    // a turn of 90 degrees about X, it is set at -90 degrees about X; with the default turn it
    // stays aligned with the item.
    swung.forwardOrientation = item.AddChild("Upright", {}, glm::conjugate(turn));

    auto& action = AddAction<mobile::SwingAction>(item, "player.swing", "sports_cricket");
    action.interactBehaviour = swung;
    action.respawnable = item.Get<items::Respawnable>();
}

// The kind of action is chosen once, here: an item that gains its Respawnable after this call
// keeps the plain throw. Both branches use the same button and speed.
void AddThrowAction(Object& item, float speed) {
    constexpr auto Key = "player.throw", Icon = "sports_handball";
    if (const auto respawnable = item.Get<items::Respawnable>()) {
        auto& action = AddAction<mobile::ThrowRespawnableObjectAction>(item, Key, Icon);
        action.respawnable = respawnable;
        action.throwForce = speed;
    } else {
        AddAction<mobile::ThrowObjectAction>(item, Key, Icon).throwForce = speed;
    }
}

}  // namespace velmora::scenes
