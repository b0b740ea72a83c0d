#include "scenes/player/touch_items.h"

#include "engine/render/line_renderer.h"
#include "foundation/layers.h"
#include "items/api/respawnable.h"
#include "items/behaviours/guns.h"
#include "items/behaviours/sprays.h"
#include "items/taser/taser.h"
#include "passengers/body/consumables.h"
#include "mobile/actions/item_actions.h"
#include "mobile/actions/item_buttons.h"
#include "mobile/hands/grab_transformers.h"
#include "scenes/kit/kit.h"

namespace velmora::scenes {
namespace {

/// Gentler than the wand's: these are made for hitting.
constexpr float SwingSpeed = 3;
constexpr float SwingOffset = -0.05f;

/// The row in the screen's corner that shows while the item is held.
Object& ActionRow(Object& item) {
    constexpr auto RowName = "Action buttons";
    if (const auto row = item.Find(RowName)) return *row;

    auto& screen = kit::Screen(item, "Actions");
    auto& visibility = screen.GetObject().Add<mobile::ShowWhileHeld>();
    visibility.grabInteractable = item.Get<GrabInteractable>();
    visibility.canvas = screen;
    return kit::Row(screen).At(ui::BottomRight, -kit::Margin, kit::Margin).Named(RowName).GetObject();
}

/// Each action has an object of its own, with its button inside.
template <class Action>
Action& AddAction(Object& item, std::string_view key, std::string_view icon) {
    const BuildScope scope;
    auto& object = kit::Row(ActionRow(item)).GetObject();
    auto& action = object.Add<Action>();
    action.grabInteractable = item.Get<GrabInteractable>();
    action.button = kit::HeroButton(object, key, icon);
    return action;
}

}  // namespace

void MakeTappable(Object& item, HeldLook look) {
    item.AddTag(std::string(foundation::tags::Item));
    if (look.spins) item.Add<mobile::XRMobileGrabRotatorTransformer>();
    item.Add<mobile::XRMobileCenterObjectTransformer>().targetHeightPercent = look.size;
}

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

void AddSwingAction(Object& item, Quat turn) {
    auto& swung = item.Add<mobile::InteractOverPassengerBehaviour>();
    swung.trailPrefab = SwingTrail();
    swung.collisionVelocityThreshold = SwingSpeed;
    swung.offsetFromPassenger = SwingOffset;
    swung.forwardOrientation = item.AddChild("Upright", {}, glm::conjugate(turn));

    auto& action = AddAction<mobile::SwingAction>(item, "player.swing", "sports_cricket");
    action.interactBehaviour = swung;
    action.respawnable = item.Get<items::Respawnable>();
}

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

ui::Button& AddUseAction(Object& item, std::string_view key, std::string_view icon) {
    return *AddAction<mobile::UseItemButton>(item, key, icon).button;
}

ui::Button& AddActionButton(Object& item, std::string_view key, std::string_view icon) {
    const BuildScope scope;
    auto& button = kit::HeroButton(ActionRow(item), key, icon, kit::Dark);
    // The corner itself is the yellow button's.
    button.GetObject().SetSiblingIndex(0);
    return button;
}

ObjectTemplate SwingTrail() {
    return {"Trail", [](Object& object) {
                auto& trail = object.Add<TrailRenderer>();
                trail.time = 160ms;
                trail.startWidth = 0.06f;
                trail.endWidth = 0;
                trail.startColor = palette::Sky.WithAlpha(0.7f);
                trail.endColor = palette::Sky.WithAlpha(0);
            }};
}

}  // namespace velmora::scenes
