/*
 * Draws the sky with its clouds and the game's name, and builds the loading scene on top of it.
 * BuildLoading takes the canvas that AddTitleCard returns and adds its status and download bar
 * below the title.
 */
#include "scenes/preload/title_card.h"

#include "foundation/assets/download_loading_bar.h"
#include "foundation/settings/environment.h"
#include "foundation/utils/widgets.h"
#include "mobile/widgets/layout_pieces.h"
#include "scenes/kit/kit.h"
#include "scenes/preload/preload.h"

namespace velmora::scenes {
namespace {

// Three round shapes stand on one bottom edge and blend into a cloud. For a size of 240 the base
// is 240 by 62.4, the large puff is 115.2 across and 24 left of the middle, and the small one is
// 88.8 across and 40.8 to the right.
void AddCloud(ui::Canvas& sky, Vec2 anchor, float size) {
    auto& cloud = kit::Group(sky, "Cloud").At(anchor).Sized(size, size * 0.5f);
    const Color white = Color::Hex(0xF2F8FD);
    kit::Shape(cloud, white, ui::Image::Round).At(ui::Bottom).Sized(size, size * 0.26f);
    kit::Shape(cloud, white, ui::Image::Round).At(ui::Bottom, -size * 0.1f, 0).Sized(size * 0.48f, size * 0.48f);
    kit::Shape(cloud, white, ui::Image::Round).At(ui::Bottom, size * 0.17f, 0).Sized(size * 0.37f, size * 0.37f);
}

}  // namespace

ui::Canvas& AddTitleCard(Object& scene) {
    auto& screen = kit::Screen(scene, "TitleCard", kit::order::Loading);
    kit::Shape(screen, Color::Hex(0x5BB3EE), 0).Filling().Blocking().bottomColor = Color::Hex(0xCDE9FA);
    // Anchors are shares of the screen, so the clouds stay near its sides whatever its shape,
    // clear of the title.
    AddCloud(screen, {0.07f, 0.84f}, 240);
    AddCloud(screen, {0.93f, 0.72f}, 190);
    AddCloud(screen, {0.14f, 0.2f}, 160);
    AddCloud(screen, {0.86f, 0.13f}, 280);

    auto& title = kit::Row(screen, 24).At(ui::Center, 0, 50);
    kit::Badge(title, "flight_takeoff", palette::Yellow, 124);
    kit::Text(title, "Vantrel", {120, ui::Typeface::Black, palette::Navy});
    // The login's panel rises over the middle with a phone's keyboard.
    title.GetObject().Add<mobile::KeyboardClearHeading>();

    // For those who test the game; a player has no use for it.
    if (foundation::CurrentEnvironment::Value() == foundation::Environment::QA) {
        // Starts empty; ProjectInfo is given this text to write into.
        auto& info = kit::Text(screen, "", {16, ui::Typeface::Regular, palette::Slate}).Aligned(ui::BottomLeft);
        info.At(ui::BottomLeft, kit::Margin, kit::Margin).GetObject().Add<foundation::ProjectInfo>().projectInfoText =
            info;
    }
    return screen;
}

void BuildLoading(Object& scene) {
    auto& screen = AddTitleCard(scene);
    // The title's badge is 124 tall around +50 and so reaches down to -12, which leaves this pill
    // clear below it.
    auto& status = kit::Pill(screen).At(ui::Center, 0, -90);
    kit::Spinner(status, 28);
    kit::Label(status, "common.loading", kit::Heading);

    auto& download = kit::Column(screen).At(ui::Center, 0, -150).Wide(360).Named("Download");
    // The component sits on the screen and not on the column it controls, so hiding the column
    // doesn't switch the component off.
    auto& bar = screen.GetObject().Add<foundation::ShelvablesDownloadLoadingBar>();
    bar.content = download.GetObject();
    bar.loadingBar = kit::ProgressBar(download);
}

}  // namespace velmora::scenes
