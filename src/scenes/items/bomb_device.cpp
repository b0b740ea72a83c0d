#include "scenes/items/bomb_device.h"

#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "foundation/audio/sounds.h"
#include "foundation/layers.h"
#include "foundation/palette.h"
#include "multiplayer/bomb/bomb_replicas.h"
#include "round/bomb/bomb_reactions.h"
#include "round/bomb/bomb_view.h"
#include "round/tutorial/tooltips.h"
#include "scenes/items/explosions.h"
#include "scenes/kit/kit.h"
#include "scenes/play/seat_replicas.h"
#include "scenes/player/touch_items.h"
#include "scenes/round/tooltips.h"

namespace velmora::scenes {
namespace {

using foundation::AddSound;
namespace tags = foundation::tags;

constexpr int Colours = 4;
/// Held, it fills most of the screen's height, so that its buttons and wires are easy to tap.
constexpr float HeldSize = 0.8f;
constexpr Vec2 DisplaySize{0.17f, 0.075f};
constexpr float DisplayUnits = 100;
constexpr float LabelHeight = 0.03f;
constexpr float ReachMargin = 0.04f;

const std::array<Color, Colours> ButtonColours{palette::Red, Color::Hex(0x3D7BF2), palette::Yellow, palette::Green};
const std::array<const char*, Colours> ColourNames{"red", "blue", "yellow", "green"};

Object& Anchor(const ItemParts& item, std::string_view name) {
    if (const auto anchor = item.visual.Find(name)) return *anchor;
    throw KeyNotFoundException(fmt::format("The bomb's model has no anchor {}", name));
}

/// Pressed by a tap while the bomb is held.
Interactable& MakeKey(Object& part, Vec3 size) {
    part.AddTag(std::string(tags::Key));
    // A trigger, so that it pushes nothing while the bomb is carried.
    part.Add<BoxCollider>(size, Vec3(0, size.y / 2, 0)).AsTrigger();
    return part.Add<PressInteractable>();
}

round::BombColoredButton& AddButton(const ItemParts& item, int index) {
    auto& cap = Anchor(item, fmt::format("Button{}", index)).AddChild("Button").With(Model("things/bomb/button"));
    auto& button = cap.Add<round::BombColoredButton>();
    button.button = MakeKey(cap, {0.045f, 0.02f, 0.045f});
    button.buttonRenderer = cap.Get<Renderer>();
    button.sfxResource = AddSound(cap, fmt::format("fx/bomb_tone_{}", index + 1));
    cap.Add<round::ButtonDebugger>();
    return button;
}

round::CableView& AddWire(const ItemParts& item, int index) {
    auto& anchor = Anchor(item, fmt::format("Wire{}", index));
    auto& wire = anchor.AddChild("Wire");
    auto& cable = wire.Add<round::CableView>();
    cable.uncutCableContainer = wire.AddChild("Intact").With(Model("things/bomb/wire"));
    cable.uncutCableMeshRenderer = cable.uncutCableContainer->Get<Renderer>();
    auto& severed = wire.AddChild("Cut").With(Model("things/bomb/wire_cut")).SetActive(false);
    cable.cutCableContainer = severed;
    cable.cableMeshRenderers = {severed.Get<Renderer>()};
    cable.cutAudioResource = AddSound(wire, "fx/wire_cut");
    cable.tapInteractable = MakeKey(wire, {0.035f, 0.035f, 0.1f});
    return cable;
}

void AddDisplay(const ItemParts& item, round::BombView& view) {
    auto& anchor = Anchor(item, "Display");
    // Where a finger takes the bomb, and puts it down again, clear of its keys.
    anchor.Add<BoxCollider>(Vec3(DisplaySize, 0.01f), Vec3(0, 0, -0.005f));
    auto& canvas = kit::WorldCanvas(anchor, "Display", {}, DisplaySize, DisplayUnits);
    auto& row = kit::Row(canvas, 8).Filling();
    view.displayText = kit::Text(row, "", {22, ui::Typeface::Bold, palette::Red}).OneLine().Growing();
    view.displayTimer = kit::Text(row, "", {44, ui::Typeface::Black, palette::Red}).OneLine();
}

Object& AddWarningLight(const ItemParts& item) {
    auto& light = Anchor(item, "Indicator").AddChild("Warning").With(Model("things/bomb/indicator").WithoutShadow());
    Material& material = *light.Get<Renderer>()->OwnMaterial();
    material.color = palette::Yellow;
    material.emission = palette::Yellow;
    return light.SetActive(false);
}

}  // namespace

void BuildBombDevice(const ItemParts& item) {
    MakeTappable(item.root, {.size = HeldSize, .spins = false});
    // Held with its face, which lies up, towards the player.
    item.grab.attachPoint = item.root.AddChild("Attach point", item.bounds.Center()).SetRotation(Euler(90, 0, 0));
    auto& view = item.root.Add<round::BombView>();
    view.interactable = item.grab;
    for (int i = 0; i < Colours; ++i) {
        view.buttonColors.push_back(ButtonColours[std::size_t(i)]);
        view.colorNames.emplace_back(ColourNames[std::size_t(i)]);
        view.lightButtons.emplace_back(AddButton(item, i));
        view.cables.emplace_back(AddWire(item, i));
    }
    AddDisplay(item, view);
    view.prePatternContainer = AddWarningLight(item);
    view.bombExplodeEffect = BlastExplosion().effect;
    view.audio = {.minigameStart = AddSound(item.root, "fx/bomb_start"),
                  .successPattern = AddSound(item.root, "fx/bomb_pattern_solved"),
                  .failedPattern = AddSound(item.root, "fx/bomb_pattern_failed"),
                  .timerFinished = AddSound(item.root, "fx/bomb_timer_finished"),
                  .deactivated = AddSound(item.root, "fx/bomb_defused"),
                  .timerSeconds = AddSound(item.root, "fx/bomb_tick"),
                  .bombExplosion = AddSound(item.root, "fx/bomb_explosion")};
    view.audio.bombExplosion->unParent = true;
    // A tap on the bomb in a terrorist's hand reaches for it. It lies with the pockets, so that it shields the one
    // behind it from the tap, and so that it meets nothing but the wand.
    auto& reach = item.root.AddChild("Reach", item.bounds.Center())
                      .SetLayer(foundation::LayerConstants::PassengerItemScanArea)
                      .SetActive(false);
    reach.AddTag(std::string(tags::Item));
    // Larger than the bomb, so that his fingers round it do not catch the tap.
    reach.Add<BoxCollider>(item.bounds.Size() + 2 * ReachMargin).AsTrigger();
    item.root.Add<round::BombInTerroristHandView>().reach = reach.Add<PressInteractable>();
    auto& mirrored = item.root.Add<multiplayer::BombMultiplayerView>();
    mirrored.replicaPrefab = BombReplicaKey;
    mirrored.followReference = item.root;

    // Held, the display is at the top of the view: the label sits just above it.
    const Object& display = Anchor(item, "Display");
    AddTooltip<round::BombFTUETooltipView>(item.root, "round.tip.bomb", display.Position() + display.Up() * 0.05f,
                                           LabelHeight)
        .grabInteractable = item.grab;
    // The cutter comes to the wire that is tapped, so the label points at the wires.
    // Below the wires as the held bomb is seen, clear of them.
    const Vec3 underTheWires = Anchor(item, "Wire1").Position() - display.Up() * 0.07f;
    AddTooltip<round::CableCutterFTUETooltipView>(item.root, "round.tip.cutter", underTheWires, LabelHeight,
                                                  Pointing::Up);
}

}  // namespace velmora::scenes
