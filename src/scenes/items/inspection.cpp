#include "scenes/items/inspection.h"

#include "commerce/api/expansions.h"
#include "engine/render/model.h"
#include "foundation/layers.h"
#include "items/api/poofables.h"
#include "items/guard/standing_guard.h"
#include "items/replica/tool_replicas.h"
#include "items/respawn/respawn_triggers.h"
#include "multiplayer/api/replicas.h"
#include "scenes/booth/layout.h"
#include "scenes/items/luggage.h"
#include "scenes/items/tool_replicas.h"
#include "scenes/kit/kit.h"
#include "scenes/people/figure.h"
#include "waves/board/vr_illegal_items_list_view.h"

namespace velmora::scenes {
namespace {

using namespace items;
using passengers::StampType;

Object& Place(Object& parent, std::string name, const layout::Spot& spot) {
    return parent.AddChild(std::move(name)).SetLocalPose(spot.ToPose());
}

void AddTitle(Object& board, std::string_view key, std::string_view icon, Color color, Vec3 position, Vec2 metres,
              Vec2 anchor = ui::Center) {
    constexpr float Units = 48;
    auto& title = kit::Pill(kit::WorldCanvas(board, "Title", position, metres, Units), "Title", color).At(anchor);
    const Color ink = color == palette::Yellow ? palette::Navy : palette::Paper;
    if (!icon.empty()) kit::Icon(title, icon, 32, ink);
    kit::Label(title, key, {30, ui::Typeface::Black, ink}).OneLine();
}

/// In a match only the seat's own player has its tools; the others see copies of them.
template <class T>
T& OwnedBySeat(T& tool, int slot) {
    tool.GetObject().template Add<multiplayer::DestroyNotMineMultiplayerView>().slot = slot;
    return tool;
}

PremiumItemsShopMachineView& AddToolRack(Object& booth, Object& player, int slot) {
    constexpr float LowerShelf = -0.3f, UpperShelf = 0.02f, Depth = -0.1f;

    auto& rack = Place(booth, "Tool rack", layout::ToolRack.spot).With(Model("things/rack/shelves"));
    for (const float top : {LowerShelf, UpperShelf}) {
        rack.Add<BoxCollider>(Vec3(0.92f, 0.02f, 0.2f), Vec3(0, top - 0.01f, Depth));
    }
    // The rack stands at the passenger camera's left edge. Its sign is small, has no icon and ends at a fixed point
    // right of the middle: in every language it then lies wholly past the left edge of the widest screens, and shows
    // whole, clear of the camera buttons, when the view is turned to the left.
    constexpr float SignEnd = 0.15f, SignSpan = 1;
    AddTitle(rack, "items.rack", "", palette::Yellow, {SignEnd - SignSpan / 2, 0.345f, -0.01f}, {SignSpan, 0.065f},
             ui::Right);

    auto& view = rack.Add<PremiumItemsShopMachineView>();
    view.productId = commerce::ProductIds::PremiumTools;
    view.playerTransform = player;
    view.locks = rack.AddChild("Locks").With(Model("things/rack/locks"));
    view.items = {OwnedBySeat(BuildFlamethrower(Place(rack, "flamethrower", {{-0.1f, LowerShelf, Depth}, 90})), slot),
                  OwnedBySeat(BuildPepperSpray(Place(rack, "pepper_spray", {{-0.18f, UpperShelf, Depth}, 150})), slot),
                  OwnedBySeat(BuildVoodooSpray(Place(rack, "voodoo_spray", {{0.18f, UpperShelf, Depth}, 150})), slot)};
    return view;
}

Object& AddForbiddenItemsBoard(Object& booth) {
    constexpr int Columns = 6, Rows = 2;
    constexpr Vec2 Size = layout::ForbiddenItemsBoard.size;
    constexpr float TitleHeight = 0.11f;
    constexpr float Pitch = (Size.y - TitleHeight) / Rows;

    auto& board = Place(booth, "Forbidden items", layout::ForbiddenItemsBoard.spot);
    AddTitle(board, "items.forbidden", "block", palette::Red, {0, (Size.y - TitleHeight) / 2, -0.004f},
             {Size.x, TitleHeight});

    auto& view = board.Add<waves::VRIllegalItemsListView>();
    auto& panel = board.AddChild("Pictures", {0, -TitleHeight / 2, -0.004f});
    // A wave's items are dealt out onto the board one after another like cards, and taken back in reverse.
    auto& dealing = panel.Add<MultiGameObjectPoofable>();
    dealing.duration = 1200ms;
    // Silent: a dozen puffs at every wave would be noise.
    dealing.SetParticleVisibleAs(false);
    view.poofable = dealing;

    const auto tile = Mesh::Quad(Vec2(Pitch * 0.94f));
    const auto paper = std::make_shared<Material>(Material{.color = palette::Paper, .glow = 1});
    const auto picture = std::make_shared<Material>(Material{.transparent = true, .glow = 1});
    for (int i = 0; i < Columns * Rows; ++i) {
        auto& slot =
            panel.AddChild("Tile", Vec3(i % Columns - (Columns - 1) / 2.f, (Rows - 1) / 2.f - i / Columns, 0) * Pitch);
        slot.Add<MeshRenderer>(tile, paper).castsShadow = false;
        auto& quad = slot.AddChild("Picture", {0, 0, -0.004f}).Add<MeshRenderer>(tile, picture);
        quad.castsShadow = false;
        view.quads.emplace_back(quad);
        dealing.poofableElements.emplace_back(slot);
    }
    return board;
}

Object& AddGuard(Object& booth) {
    auto& post = Place(booth, "Guard", layout::Guard);
    auto& view = post.Add<StandingDudivizaGuardView>();
    view.animator = AddCharacter(post, "characters/guard", figure_controllers::Guard).animator;
    view.danceOnWin = true;
    return post;
}

void AddSafeArea(Object& booth) {
    auto& area = booth.AddChild("Safe area", layout::SafeArea.center);
    area.SetLayer(foundation::LayerConstants::RespawnLayer).AddTag(std::string(foundation::tags::RespawnableSafeArea));
    area.Add<BoxCollider>(layout::SafeArea.size).AsTrigger();
    // The wand finds its own way back, however far it is swung.
    area.Add<RespawnRespawnableOnExit>().denylistTags = {std::string(foundation::tags::Scanner)};
}

StampView& SeatStamp(StampView& stamp, int slot) {
    auto& seat = stamp.GetObject().Add<StampMultiplayerView>();
    seat.slot = slot;
    seat.isReject = stamp.stampType == StampType::Deny;
    seat.replicaPrefab = ToolReplicas::Stamp;
    seat.stampView = stamp;
    return stamp;
}

ScannerView& SeatWand(ScannerView& wand, int slot) {
    auto& seat = wand.GetObject().Add<ScannerMultiplayerView>();
    seat.slot = slot;
    seat.replicaPrefab = ToolReplicas::Wand;
    seat.view = wand;
    return wand;
}

Taser& SeatTaser(Taser& taser, int slot) {
    auto& seat = taser.GetObject().Add<TaserMultiplayer>();
    seat.slot = slot;
    seat.targetTransform = taser.GetObject();
    seat.replicaPrefab = ToolReplicas::Taser;
    seat.view = taser;
    return taser;
}

}  // namespace

Inspection AddInspection(Object& booth, Object& player, int slot) {
    const BuildScope scope;
    AddSafeArea(booth);
    auto& approve = BuildStamp(Place(booth, "Approve stamp", layout::ApproveStamp), StampType::Approve);
    auto& deny = BuildStamp(Place(booth, "Deny stamp", layout::DenyStamp), StampType::Deny);
    // In a match only the seat's own player has these; the others see copies of them.
    return {.approveStamp = SeatStamp(approve, slot),
            .denyStamp = SeatStamp(deny, slot),
            .wand = SeatWand(BuildWand(Place(booth, "Wand", layout::Wand)), slot),
            .taser = SeatTaser(BuildTaser(Place(booth, "taser", layout::Taser)), slot),
            .rack = AddToolRack(booth, player, slot),
            .belt = AddLuggageBelt(booth, slot),
            .forbiddenItems = AddForbiddenItemsBoard(booth),
            .guard = AddGuard(booth)};
}

}  // namespace velmora::scenes
