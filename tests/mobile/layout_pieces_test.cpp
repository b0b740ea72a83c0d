/*
 * Puts the small layout widgets on a canvas and checks the positions, sizes and visibility they
 * produce. The radial layout and the grid are read right after they are applied or added, while
 * the widgets that follow the keyboard, the clock or the camera need a step and then some time.
 * The keyboard is played by setting its height on the device by hand, in pixels.
 */
#include "mobile/widgets/layout_pieces.h"

#include "engine/device/device.h"
#include "engine/render/screen.h"
#include "scenes/kit/kit.h"
#include "support/game_test.h"

namespace velmora::mobile {
namespace {

namespace kit = scenes::kit;

class LayoutPieces : public GameTest {
protected:
    /// Where a radial layout puts four items, of which the second may be faded out.
    std::vector<int> Angles(const std::function<void(RadialLayout&)>& configure, float secondOpacity = 1) {
        // Each call builds a new ring, so no result carries over into the next.
        auto& layout = kit::Group(screen, "Ring").GetObject().Add<RadialLayout>();
        for (const float opacity : {1.0f, secondOpacity, 1.0f, 1.0f}) {
            auto& item = kit::Group(screen, "Item");
            item.opacity = opacity;
            layout.items.emplace_back(item.GetRect());
        }
        configure(layout);
        layout.Apply();
        std::vector<int> angles;
        for (const auto& item : layout.items) {
            const Vec2 at = item->position;
            // An item still at the origin was passed over by the layout and gets no angle. Adding
            // 360 before the remainder brings negative angles into range: -30 becomes 330.
            if (at != Vec2()) angles.push_back(int(std::lround(glm::degrees(std::atan2(at.y, at.x)) + 360)) % 360);
        }
        return angles;
    }

    ui::Canvas& screen = kit::Screen(Scenes::Active(), "Screen");
};

TEST_F(LayoutPieces, ARadialLayoutSharesOutItsArc) {
    const auto arc = [](bool locked) {
        return [=](RadialLayout& layout) {
            layout.startAngle = 0;
            layout.sweep = 120;
            layout.packContiguously = false;
            layout.lockToArcEnds = locked;
        };
    };
    // Four items on a full circle have three gaps of 120 degrees, so the last lands on the first.
    EXPECT_EQ(Angles([](RadialLayout&) {}), (std::vector{90, 210, 330, 90}));
    // Locked to the ends, the arc has three gaps of 120 / 3 = 40 degrees.
    EXPECT_EQ(Angles(arc(true)), (std::vector{0, 40, 80, 120}));
    // Unlocked, each item stands in the middle of its own share of 120 / 4 = 30 degrees, the first
    // at 15.
    EXPECT_EQ(Angles(arc(false)), (std::vector{15, 45, 75, 105}));
    // A fully faded item takes no place, so the other three spread over two gaps of 60.
    EXPECT_EQ(Angles(arc(true), 0), (std::vector{0, 60, 120}));
}

TEST_F(LayoutPieces, AResponsiveGridWastesTheLeastRoom) {
    // The sizes fit gaps of 10 between cells. Six children fill three columns by two rows: 3 * 100
    // + 20 = 320 and 2 * 100 + 10 = 210. Seven would leave a hole in two rows of four, so they go
    // in one row, with (320 - 60) / 7 for each cell.
    for (const auto& [children, rows, cell] : {std::tuple(6, 2, 100.0f), {7, 1, 260 / 7.0f}}) {
        auto& grid = kit::Grid(screen, Vec2(1)).Sized(320, 210);
        for (int i = 0; i < children; ++i) kit::Shape(grid, palette::Sky);
        // The children are already in place, and the grid is read without a step, so adding the
        // component must lay it out at once.
        grid.GetObject().Add<ResponsiveGrid>();
        EXPECT_EQ(grid.rows, rows);
        EXPECT_FLOAT_EQ(grid.cellSize.x, cell);
    }
}

TEST_F(LayoutPieces, ATabOpensAloneAndClosesItself) {
    auto& group = screen.GetObject().Add<TabGroup>();
    for (int i = 0; i < 2; ++i) group.tabElements.push_back({kit::IconButton(screen, "add"), Object::Create("Page")});
    Step();
    const auto openAfterClick = [&](int tab) {
        group.tabElements[tab].button->Click();
        return std::pair(group.tabElements[0].tabContainer->IsActive(), group.tabElements[1].tabContainer->IsActive());
    };
    group.HideAllTabs();
    EXPECT_EQ(openAfterClick(0), std::pair(true, false));
    EXPECT_EQ(openAfterClick(1), std::pair(false, true));
    // A click on the tab that is already open closes it and opens no other.
    EXPECT_EQ(openAfterClick(1), std::pair(false, false));
}

TEST_F(LayoutPieces, APanelClearsTheKeyboardAndComesDownWhenTheSystemClosesIt) {
    auto& panel = kit::Panel(screen).At(ui::Bottom).Wide(400);
    auto& field = kit::TextField(panel, "Name", "common.ok");
    panel.GetObject().With([&](Object& object) { object.Add<KeyboardSafePanel>().inputField = field; });
    // A heading in the middle, where the panel is lifted to.
    auto& heading = kit::Shape(screen, palette::Sky).At(ui::Center, 0, 40).Sized(300, 100);
    heading.GetObject().With([](Object& object) { object.Add<KeyboardClearHeading>().topMargin = 30; });
    Step();
    const Box resting = heading.GetRect().ScreenBox();

    field.Select();
    Device::Get().softKeyboardHeight = 200;
    Advance(2s);
    // The keyboard's 200 pixels and a padding of 20 make 220, as a canvas unit is one pixel at
    // this screen size.
    EXPECT_NEAR(field.GetRect().ScreenBox().min.y, 220, 1);
    const float screenTop = screen.Size().y * screen.ScaleFactor();
    EXPECT_NEAR(heading.GetRect().ScreenBox().max.y, screenTop - 30 * screen.ScaleFactor(), 1);

    // The field is still selected when the keyboard goes, so the panel itself must end the
    // selection and come back down.
    Device::Get().softKeyboardHeight = 0;
    Advance(2s);
    EXPECT_FALSE(field.IsSelected());
    EXPECT_EQ(panel.GetRect().position, Vec2());
    EXPECT_EQ(heading.GetRect().ScreenBox().min, resting.min);
}

TEST_F(LayoutPieces, APanelKeepsItsPaddingInCanvasUnitsAboveTheKeyboardOnALargerScreen) {
    // The keyboard is measured in pixels and the panel moves in canvas units: at 1.5 pixels to the unit, a lift of the
    // keyboard's height in units alone would leave the field behind it.
    const struct Restore {
        // The destructor puts the size back however the test ends, so later tests do not inherit
        // the larger screen.
        ~Restore() { Screen::Resize(1280, 720); }
    } restore;
    Screen::Resize(1920, 1080);
    auto& panel = kit::Panel(screen).At(ui::Bottom).Wide(400);
    auto& field = kit::TextField(panel, "Name", "common.ok");
    panel.GetObject().With([&](Object& object) { object.Add<KeyboardSafePanel>().inputField = field; });
    Step();
    field.Select();
    Device::Get().softKeyboardHeight = 300;
    Advance(2s);
    // The padding of 20 units is 30 pixels at this scale, so the field's foot belongs at 330.
    EXPECT_NEAR(field.GetRect().ScreenBox().min.y, 300 + 20 * 1.5f, 1);
}

TEST_F(LayoutPieces, APanelOnNoCanvasIsLiftedInPixelsWithoutALimit) {
    auto& panel = Object::Create("Loose panel");
    auto& field = kit::TextField(panel, "Name", "common.ok");
    panel.With([&](Object& object) { object.Add<KeyboardSafePanel>().inputField = field; });
    Step();
    field.Select();
    // The keyboard is far taller than the screen, so a limit on the lift would show up in the
    // result.
    Device::Get().softKeyboardHeight = 2000;
    Advance(2s);
    // A field shown nowhere stands at the screen's foot, so the whole keyboard and the padding are the shortfall.
    EXPECT_NEAR(ui::Rect::Of(panel).position.y, 2020, 1);
}

TEST_F(LayoutPieces, TheSmallWidgetsFollowTimeClicksAndTheCamera) {
    auto& button = kit::IconButton(screen, "close");
    auto& pinned = Object::Create("Pinned");
    auto& camera = Object::Create("Camera").Add<Camera>();
    auto& display = pinned.Add<RotatingDisplay>();
    display.elements = {Object::Create("First"), Object::Create("Second")};
    pinned.Add<FixedToScreenNormalized>().camera = camera;
    pinned.Add<PressButtonAnimation>().button = button;
    auto& close = pinned.Add<CloseButton>();
    close.button = button;
    close.container = Object::Create("Note");
    Step();
    // One click serves both the press animation and the close button, which share this button.
    button.Click();
    Advance(4s);
    EXPECT_TRUE(!display.elements[0]->IsActive() && display.elements[1]->IsActive() && !close.container->IsActive());
    EXPECT_EQ(button.GetObject().LocalScale(), Vec3(0.9f));
    // The camera stands at the origin, so the pinned object belongs five units straight ahead of
    // it.
    EXPECT_LT(glm::distance(pinned.Position(), {0, 0, 5}), 0.01f);
}

}  // namespace
}  // namespace velmora::mobile
