/*
 * Makes places where an item can be hidden: a pocket on an anchor, or a space inside another item.
 * Both go through AddArea, which puts a trigger sphere on the place, hands the area component a
 * hand-shaped mark to show, and plays a sound on activation. A pocket also gets a tooltip that
 * asks the area whether it holds a bomb.
 */
#include "scenes/items/hiding_places.h"

#include "engine/physics/collider.h"
#include "foundation/audio/sounds.h"
#include "foundation/layers.h"
#include "foundation/utils/widgets.h"
#include "round/tutorial/tooltips.h"
#include "scenes/kit/kit.h"
#include "scenes/round/tooltips.h"

namespace velmora::scenes {
namespace {

/// Generous, since the wand sweeps in one plane and a finger is blunt.
constexpr float PocketRadius = 0.15f;

/// A yellow hand that floats before the place, whose object is kept facing the player.
Object& AddReachMark(Object& place, float diameter, float distance) {
    // The canvas is 100 units across whatever its diameter in metres, so a corner radius of half
    // that makes the square a circle, and the hand takes up 56 per cent of it.
    constexpr float Units = 100;
    auto& mark = place.AddChild("Reach mark", {0, 0, distance}, Euler(0, 180, 0));
    auto& sign = kit::Group(kit::WorldCanvas(mark, "Mark", {}, Vec2(diameter), Units), "Sign").Filling();
    kit::Shape(sign, palette::Yellow, Units / 2).Bordered(6, palette::Navy).Filling();
    kit::Icon(sign, "back_hand", 56, palette::Navy).Filling();
    kit::PopIn(sign);
    return mark.SetActive(false);
}

template <class Area>
Area& AddArea(Object& place, float radius, float markDiameter, float markDistance) {
    const BuildScope scope;
    auto& area = place.SetLayer(foundation::LayerConstants::PassengerItemScanArea).Add<Area>();
    area.areaCollider = place.Add<SphereCollider>(radius).AsTrigger();
    area.visualArea = AddReachMark(place, markDiameter, markDistance);
    area.OnActivated().Subscribe(area, [] { foundation::PlaySound("fx/pocket"); });
    return area;
}

}  // namespace

items::HiddenPassengerItemScannerArea& AddPocket(Object& anchor) {
    const BuildScope scope;
    // The mark floats 0.15 m out, level with the surface of the trigger sphere.
    auto& pocket = AddArea<items::HiddenPassengerItemScannerArea>(anchor, PocketRadius, 0.17f, PocketRadius);
    constexpr float TipHeight = 0.05f;
    auto& tip = AddTooltip<round::BombHiddenContainerFTUETooltipView>(anchor, "round.tip.hidden",
                                                                      {0, PocketRadius, PocketRadius}, TipHeight);
    // Holds a Ref and tests it first, so the answer is simply false once the area is gone.
    tip.hasBomb = [area = Ref(pocket)] {
        return area && area->HasItemWithCategory(items::PassengerItemCategory::Bomb);
    };
    tip.onActivate = pocket.OnActivated();
    return pocket;
}

items::HiddenPassengerItemInsideItemArea& AddHidingPlace(Object& item, const Bounds& bounds) {
    // Within the item, or it would catch the taps that are meant for its neighbours.
    const float radius = std::min(bounds.Size().x, bounds.Size().z) / 2;
    // A child of its own, so that the billboard turns the place and its mark but not the item.
    auto& place = item.AddChild("Hiding place", bounds.Center());
    place.Add<foundation::BillboardObject>();
    // The radius doubles as the mark's diameter, so the mark is half as wide as the sphere. Half
    // the diagonal keeps it clear of the item's corners from every side: for 0.4 × 0.2 × 0.3 the
    // radius is 0.15 and the distance about 0.27.
    return AddArea<items::HiddenPassengerItemInsideItemArea>(place, radius, radius, glm::length(bounds.Size()) / 2);
}

}  // namespace velmora::scenes
