/*
 * Builds the boards shown during play and wires each to a mobile view through that view's fields;
 * no face or item is chosen here. AddHud is the way in: it places the settings, then the wanted
 * faces, then the forbidden items, and returns the two pieces that other overlays build upon.
 * Those are references to objects in the scene, so they must not be kept longer than it.
 */
#include "scenes/hud/hud.h"

#include "mobile/boards/mobile_illegal_items_list.h"
#include "mobile/boards/mobile_wanted_pictures.h"
#include "scenes/booth/layout.h"
#include "scenes/passengers/passengers.h"

namespace velmora::scenes {
namespace {

// Twelve tiles of 70 with eleven gaps of 4 make a row 884 wide, before the panel's padding. More
// slots or larger tiles widen the panel by the same sum.
constexpr int ItemSlots = 12;
constexpr float ItemSize = 70;
constexpr int WantedSlots = 6;
constexpr float FaceSize = 128;
constexpr float ZoomSize = 340;

ui::Layout& AddTitledPanel(ui::Canvas& screen, std::string_view icon, std::string_view key) {
    auto& panel = kit::Panel(screen).Padded(10, 8).Gap(6);
    kit::PopIn(panel);
    auto& title = kit::Row(panel, 8);
    kit::Icon(title, icon, 22, palette::Red);
    kit::Label(title, key, kit::Strong);
    return panel;
}

ui::Canvas& AddForbiddenItems(Object& scene) {
    auto& screen = kit::Screen(scene, "Forbidden items");
    auto& panel = AddTitledPanel(screen, "block", "hud.forbidden").At(ui::Top, 0, -kit::Gap);
    auto& view = screen.GetObject().Add<mobile::MobileIllegalItemsListView>();
    view.imagesContainer = panel.GetObject();
    auto& row = kit::Row(panel, 4);
    // The view gets the pictures from left to right, so an index in view.images is also the tile's
    // place in the row.
    for (int slot = 0; slot < ItemSlots; ++slot) {
        auto& tile = kit::Shape(row, palette::Wall, 10).Sized(ItemSize, ItemSize);
        view.images.emplace_back(kit::Picture(tile, Vec2(ItemSize)).At(ui::Center));
    }
    return screen;
}

// Returns the picture and not its backdrop, because the picture is what a view fills. The backdrop
// stays visible behind it while it is empty or transparent.
ui::Image& AddPhoto(ui::Image& frame, float size) {
    auto& backdrop = kit::Shape(frame, palette::Floor, 10).Sized(size, size).At(ui::Center);
    return kit::Picture(backdrop, Vec2(size)).At(ui::Center);
}

void AddWantedPictures(Object& scene, const PlayerRig& rig, int slot) {
    auto& screen = kit::Screen(scene, "Wanted pictures");
    auto& view = screen.GetObject().Add<mobile::MobileFaceIdentificationView>();
    view.slot = slot;
    view.mobileInteractor = rig.secondaryHand;
    view.studio = AddPhotoStudio(scene, passengers::FaceIdentificationConstants::WidthRender);

    auto& strip = AddTitledPanel(screen, "person_search", "hud.wanted").At(ui::Bottom, 0, kit::Gap).Hidden();
    view.imagesContainer = strip.GetObject();
    auto& row = kit::Row(strip, 6);
    for (int face = 1; face <= WantedSlots; ++face) {
        // The frame is 8 larger than the photo, 136 against 128, which leaves a rim of 4 on each
        // side. That rim is where the selected and non-selected colours show.
        auto& frame =
            kit::Shape(row, palette::Slate, 14).Sized(FaceSize + 8, FaceSize + 8).Named(fmt::format("Wanted {}", face));
        auto& picture = frame.GetObject().Add<mobile::WantedCriminalPicture>();
        picture.backgroundImage = frame;
        picture.pictureImage = AddPhoto(frame, FaceSize);
        picture.button = kit::Tappable(frame);
        picture.nonSelectedColor = palette::Slate;
        picture.selectedColor = palette::Yellow;
        view.pictures.emplace_back(picture);
    }

    // Right of the face, which this camera shows left of the middle.
    auto& zoom = kit::Shape(screen, palette::Yellow, 20).Sized(ZoomSize + 16, ZoomSize + 16).Named("Wanted zoom");
    // Starts hidden, like the strip above. The view holds both containers.
    zoom.At(ui::Center, 290, 60).Hidden();
    view.selectedPictureContainer = zoom.GetObject();
    view.zoomInPicture = AddPhoto(zoom, ZoomSize);
    view.zoomButton = kit::Tappable(zoom);
}

}  // namespace

Hud AddHud(Object& scene, const PlayerRig& rig, SettingsPlace place, int slot) {
    // A column down the right edge: anything wider there would hide the flight board's corner and clock.
    auto& corner = kit::Column(rig.screen).At(ui::TopRight, -kit::Margin, -kit::Margin).Named("Corner");
    AddSettings(scene, corner, place);
    // Added after the settings button, so that whatever a caller puts in it lands below that
    // button. This inner column is what Hud::corner refers to.
    auto& belowSettings = kit::Column(corner);
    // In a match the player's seat is not known yet, and each seat's faces come to life only for its own player.
    if (place == SettingsPlace::Match) {
        // Each seat gets its own screen, view and photo studio, with the seat's index as its slot.
        // The slot argument is not used in this case.
        for (int seat = 0; seat < int(layout::SeatOrigins.size()); ++seat) AddWantedPictures(scene, rig, seat);
    } else {
        AddWantedPictures(scene, rig, slot);
    }
    return {belowSettings, AddForbiddenItems(scene)};
}

}  // namespace velmora::scenes
