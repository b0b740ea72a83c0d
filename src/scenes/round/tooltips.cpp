/*
 * Builds floating labels and sets out those of the basic tutorial. AddTooltipLabel makes the sign
 * itself, and the AddTooltip template pairs it with a view. The view sits on the parent and the
 * label is a child, so hiding the label does not switch off the view that must show it again.
 */
#include "scenes/round/tooltips.h"

#include "engine/interaction/interactable.h"
#include "foundation/audio/sounds.h"
#include "round/tutorial/tooltips.h"
#include "scenes/booth/layout.h"
#include "scenes/kit/kit.h"

namespace velmora::scenes {

Object& AddTooltipLabel(Object& parent, std::string_view key, Vec3 tip, float height, Pointing pointing) {
    constexpr float LabelUnits = 44;
    constexpr Vec2 CanvasUnits{400, 64};
    // `height` measures the 44-unit pill, not the whole canvas with its arrow. At 0.07 the canvas
    // is 400 * 0.07 / 44 = 0.64 m wide and 64 * 0.07 / 44 = 0.10 m tall.
    const Vec2 metres = CanvasUnits * height / LabelUnits;

    const bool down = pointing == Pointing::Down;
    const float side = down ? 1 : -1;

    auto& tooltip = parent.AddChild("Tooltip", tip);
    foundation::AddSound(tooltip, "fx/ui_hint", {.volume = 0.5f, .playOnAwake = true});
    // Shifted by half its height, so that the canvas edge with the arrow lies on the tip: above it
    // when pointing down, below it when pointing up.
    auto& canvas = kit::WorldCanvas(tooltip, "Label", {0, side * metres.y / 2, 0}, metres, CanvasUnits.y);
    auto& sign = kit::Group(canvas, "Sign").Filling();
    kit::Icon(sign, down ? "arrow_drop_down" : "arrow_drop_up", 72, palette::Yellow)
        .Sized(72, 72)
        .At(down ? ui::Bottom : ui::Top, 0, side * -21);
    // Takes 44 of the 64 units at the end away from the tip, which leaves 20 for the arrow. Being
    // added after the icon, it covers the part that reaches under it.
    auto& pill = kit::Pill(sign, "Pill", palette::Yellow).At(down ? ui::Top : ui::Bottom).Tall(LabelUnits);
    kit::Label(pill, key, {24, ui::Typeface::Bold, palette::Navy}).OneLine();
    kit::PopIn(sign);
    return tooltip;
}

void AddTutorialTooltips(Object& booth, const TutorialTools& tools) {
    using namespace round;
    constexpr Vec3 OverStamp{0, layout::StampSize.y + 0.01f, 0};
    constexpr Vec3 OverTool{0, 0.07f, 0};
    // Both stand towards the middle of the view, clear of the buttons along the screen's sides.
    constexpr Vec3 UnderWantedBoard{-1.52f, 2.03f, 3};
    constexpr Vec3 TunnelMouth{layout::BeltX - 0.45f, layout::BeltTop + 0.24f, 3};
    constexpr float FarHeight = 0.15f;

    auto& tips = booth.AddChild("Tooltips");
    AddTooltip<ScannerFtueTooltipView>(tips, "round.tip.wand", layout::Wand.position + OverTool).grabInteractable =
        tools.wand;
    AddTooltip<ApproveStampFTUETooltipView>(tips, "common.approve", layout::ApproveStamp.position + OverStamp)
        .grabInteractable = tools.approveStamp;
    AddTooltip<DenyStampFTUETooltipView>(tips, "common.deny", layout::DenyStamp.position + OverStamp).grabInteractable =
        tools.denyStamp;
    // Stands at the same spot as the wand's label, so the two would overlap if both were shown.
    AddTooltip<IntimidationToolFtueTooltipView>(tips, "round.tip.intimidate", layout::Wand.position + OverTool)
        .grabInteractable = tools.intimidationTool;
    AddTooltip<WantedPicturesFTUETooltipView>(tips, "round.tip.wanted", UnderWantedBoard, FarHeight, Pointing::Up)
        .grabInteractable = tools.wantedPictures;
    // This label and the next are tied to no tool, so no grabInteractable is set.
    AddTooltip<XRayMachineFTUETooltipView>(tips, "round.tip.belt", TunnelMouth, FarHeight);
    AddTooltip<LuggageFTUETooltipView>(tips, "round.tip.luggage",
                                       layout::LuggageOnTable + Vec3(0, layout::SuitcaseSize.y, 0));
}

}  // namespace velmora::scenes
