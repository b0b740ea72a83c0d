#include "scenes/hud/hud.h"

#include "mobile/boards/mobile_illegal_items_list.h"

namespace velmora::scenes {
namespace {

constexpr int ItemSlots = 12;
constexpr float ItemSize = 70;

ui::Canvas& AddForbiddenItems(Object& scene) {
    auto& screen = kit::Screen(scene, "Forbidden items");
    auto& panel = kit::Panel(screen).At(ui::Top, 0, -kit::Gap).Padded(10, 8).Gap(6);
    kit::PopIn(panel);
    auto& title = kit::Row(panel, 8);
    kit::Icon(title, "block", 22, palette::Red);
    kit::Label(title, "hud.forbidden", kit::Strong);

    auto& view = screen.GetObject().Add<mobile::MobileIllegalItemsListView>();
    view.imagesContainer = panel.GetObject();
    auto& row = kit::Row(panel, 4);
    for (int slot = 0; slot < ItemSlots; ++slot) {
        auto& tile = kit::Shape(row, palette::Wall, 10).Sized(ItemSize, ItemSize);
        view.images.emplace_back(kit::Picture(tile, Vec2(ItemSize)).At(ui::Center));
    }
    return screen;
}

}  // namespace

Hud AddHud(Object& scene, const PlayerRig& rig, SettingsPlace place) {
    auto& corner = kit::Row(rig.screen).At(ui::TopRight, -kit::Margin, -kit::Margin).Named("Corner");
    auto& leftOfSettings = kit::Row(corner);
    AddSettings(scene, corner, place);
    return {leftOfSettings, AddForbiddenItems(scene)};
}

}  // namespace velmora::scenes
