/*
 * Gives items their touch behaviour, from the way they are framed when held to the buttons beside
 * them, and the wand its resting place. An item's buttons share one row, which ActionRow makes on
 * its first call and finds again later. The item needs its GrabInteractable beforehand, because
 * the use button and the row's visibility both read it.
 */
#include "scenes/player/touch_items.h"

#include "engine/render/line_renderer.h"
#include "foundation/audio/sounds.h"
#include "foundation/layers.h"
#include "items/grab/grab_components.h"
#include "items/scanner/scanner_view.h"
#include "mobile/actions/item_buttons.h"
#include "mobile/hands/grab_transformers.h"
#include "mobile/setup/platform_switches.h"
#include "mobile/widgets/scene_widgets.h"
#include "scenes/kit/kit.h"

namespace velmora::scenes {

void MakeTappable(Object& item, HeldLook look) {
    item.AddTag(std::string(foundation::tags::Item));
    if (look.spins) item.Add<mobile::XRMobileGrabRotatorTransformer>();
    item.Add<mobile::XRMobileCenterObjectTransformer>().targetHeightPercent = look.size;
}

ui::Button& AddUseAction(Object& item, std::string_view key, std::string_view icon, Aim aim) {
    auto& use = item.Add<mobile::UseItemButton>();
    use.grabInteractable = item.Get<GrabInteractable>();
    use.aimsAtPassenger = aim == Aim::AtPassenger;
    use.button = kit::HeroButton(ActionRow(item), key, icon);
    return *use.button;
}

// Finds or creates. The constant serves both the lookup and the naming, so a second button on the
// same item joins the first one's row.
Object& ActionRow(Object& item) {
    constexpr auto RowName = "Action buttons";
    if (const auto row = item.Find(RowName)) return *row;

    const BuildScope scope;
    auto& screen = kit::Screen(item, "Actions");
    // A headset's hands pull the item's own trigger.
    screen.GetObject().Add<mobile::DisableOnNotMobile>();
    auto& visibility = screen.GetObject().Add<mobile::ShowWhileHeld>();
    visibility.grabInteractable = item.Get<GrabInteractable>();
    visibility.canvas = screen;
    // The offsets point inward from the corner: left by one margin and up by one margin.
    return kit::Row(screen).At(ui::BottomRight, -kit::Margin, kit::Margin).Named(RowName).GetObject();
}

void AddWandRest(Object& booth, items::ScannerView& wand) {
    const BuildScope scope;
    Object& tool = wand.GetObject();
    // Copies the wand's pose as it is now, so the wand must already lie in its place when this is
    // called.
    auto& rest = booth.AddChild("Wand rest").SetPose(tool.GetPose());
    tool.Get<BoxCollider>()->CopyShapeTo(rest).AsTrigger();
    auto& sensor = rest.Add<mobile::ColliderSensorSoundHapticPlayer>();
    sensor.reproduceOnlyOnce = false;
    sensor.tag = foundation::tags::Scanner;
    sensor.audioSource = foundation::AddSound(rest, "fx/wand_off");
    auto& haptics = tool.GetOrAdd<items::HapticGrabbable>();
    haptics.xrGrabInteractable = wand.grabInteractable;
    sensor.hapticGrabbable = haptics;
    // The wand lies in it from the start; it is heard coming back only once it has been taken.
    sensor.SetEnabled(false);
    // One grab is enough, since the sensor stays on from then.
    wand.grabInteractable->OnSelectEntered().Take(1).Subscribe(sensor, [&sensor] { sensor.SetEnabled(true); });
}

ObjectTemplate SwingTrail() {
    return {"Trail", [](Object& object) {
                auto& trail = object.Add<TrailRenderer>();
                // A point of the streak lives 0.16 s, so at 2 units a second the streak is about
                // 0.32 units long.
                trail.time = 160ms;
                trail.startWidth = 0.06f;
                trail.endWidth = 0;
                trail.startColor = palette::Sky.WithAlpha(0.7f);
                trail.endColor = palette::Sky.WithAlpha(0);
            }};
}

}  // namespace velmora::scenes
