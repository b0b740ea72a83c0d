/*
 * Lays out samples of the interface kit, on a flat screen and on a board in the world, and checks
 * them through what is drawn, what can be tapped and how text fits. The two builder functions of
 * the fixture are shared or handed to Object::Create, and a test then runs frames before it takes
 * a shot or asks the interface for its tappables. The shots are named, and one of them is taken
 * without a check on its pixels.
 */
#include "scenes/kit/kit.h"

#include "app_services/api/toasts.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/interface.h"
#include "scenes/app_services/notices.h"
#include "support/game_test.h"
#include "support/offscreen_window.h"

namespace velmora::scenes {
namespace {

class Kit : public GameTest {
protected:
    // Static and taking just the scene, so that it can be passed directly as the builder of an
    // object or called from another builder.
    static void AddSampler(Object& scene) {
        auto& screen = kit::Screen(scene, "Sampler");
        // Offsets count right and up from the corner, so moving inwards is (+, -) at the top left,
        // (-, -) at the top right and (-, +) at the bottom right.
        kit::Text(kit::Pill(screen).At(ui::TopLeft, kit::Margin, -kit::Margin), "<sprite=0> 1,250", kit::Heading);
        kit::IconButton(screen, "settings").At(ui::TopRight, -kit::Margin, -kit::Margin);
        kit::Text(screen, "FLIGHT AB07", kit::Title).Outlined(palette::Navy).At(ui::Top, 0, -kit::Margin);

        auto& tools = kit::Row(screen).At(ui::BottomRight, -kit::Margin, kit::Margin);
        kit::TileButton(tools, "common.shop", "storefront");
        kit::DenyButton(tools, "common.deny");
        kit::ApproveButton(tools, "common.approve");
        kit::HeroButton(tools, "common.play", "play_arrow");

        auto& panel = kit::Panel(screen).At(ui::BottomLeft, kit::Margin, kit::Margin).Sized(440, 600);
        // The row of tabs is made before the page, so it comes first in the panel. Each tab is
        // given the column it belongs to; the second column starts hidden, so one page shows at
        // first.
        auto& tabs = kit::Row(panel);
        auto& page = kit::Column(panel);
        kit::Tab(tabs, "common.settings", "tune", page).Growing();
        kit::Tab(tabs, "common.shop", "storefront", kit::Column(panel).Hidden()).Growing();
        kit::Toggle(kit::SettingRow(page, "common.play", "music_note"), "Music").SetOn(true);
        kit::Slider(kit::SettingRow(page, "common.use", "volume_up"), "Volume").SetValue(0.6f);
        kit::TextField(page, "Nickname", "common.loading").SetText("Zoë_Ångström");
        kit::ProgressBar(page).fillAmount = 0.4f;

        auto& list = kit::Scrolling(kit::Column(panel, 6)).Growing();
        // Eight rows with names of 9, 18 and so on up to 72 letters, so that short names and names
        // too long for the row are seen side by side, in a list that has to scroll.
        for (int i = 1; i < 9; ++i) {
            auto& row = kit::Card(list);
            kit::Name(row).Aligned(ui::Left).Growing().SetText("<b>" + std::string(i * 9, 'o'));
            kit::Text(row, "<color=yellow>980</color> <icon=star>");
        }
        // The one button here that cannot be used, to show the disabled look.
        kit::Button(panel, "common.buy", "lock").interactable = false;
    }

    static void AddBoard(Object& scene) {
        auto& board = kit::Board(scene, "Board", {0.9f, 0.15f, 2.4f}, {2, 1.2f});
        board.GetObject().Rotate({0, 25, 0});
        kit::Text(board, "NOW BOARDING", kit::Display).Colored(palette::Yellow).OneLine();
        kit::Text(board, "Passengers to Lisbon, please have your passport ready and keep your luggage with you.");
        auto& row = kit::Row(board);
        // A blue square with one red quarter at the image's origin, so a picture drawn flipped or
        // turned can be told from a right one.
        Image photo(64, 64, palette::Sky);
        photo.Draw(Image(32, 32, palette::Red), 0, 0);
        kit::Picture(row, {96, 96}).texture = std::make_shared<Texture>(photo);
        kit::Badge(row, "flight_takeoff");
        kit::Spinner(row);
        kit::Button(row, "common.continue");
    }

    // Gives the place of the first tappable of that name. An unknown name throws with the name in
    // it, so a test cannot go on and press some default position.
    static Vec2 PositionOf(std::string_view name) {
        for (const ui::Tappable& tappable : ui::Interface::Get().Tappables())
            if (tappable.name == name) return tappable.position;
        throw KeyNotFoundException(std::string(name));
    }
};

TEST_F(Kit, EveryPieceIsDrawnAndAButtonAnswersTheMouse) {
    const OffscreenWindow window;
    Object::Create("Eye").Add<Camera>();
    Object::Create("Sampler", AddSampler);
    Object::Create("Terminal", AddBoard);
    Step(2);

    // The point lies 34 above the button's own position, so that the sampled pixel is the button's
    // face and not its label.
    const glm::ivec2 onFace = PositionOf("common.play") + Vec2(0, 34);
    // Touch positions count up from the bottom while the rows of a shot count down from the top:
    // in a shot 720 high, y = 100 is row 620.
    const auto faceIn = [&](const Image& shot) { return shot.At(onFace.x, shot.Height() - onFace.y); };
    // The unpressed colour is kept for the comparison below. Yellow's green channel is compared
    // with a tolerance of 12, not exactly.
    const Pixel resting = faceIn(window.Shoot("kit"));
    EXPECT_NEAR(resting.g, ToPixel(palette::Yellow).g, 12);

    // The finger is put down and not lifted, so the second shot shows the button held. Its face
    // must then be darker by more than 10 in green.
    Input::Get().FingerDown(Input::Mouse, onFace);
    Step(2);
    EXPECT_LT(faceIn(window.Shoot("kit_pressed")).g, resting.g - 10);
}

TEST_F(Kit, APopupTakesEveryTouchOnAnyScreen) {
    const OffscreenWindow window(1024, 768);
    Object::Create("Eye").Add<Camera>();
    Object::Create("Sampler", [](Object& scene) {
        // The whole sampler lies under the popup and brings many tappable pieces of its own, which
        // the last check must not find.
        AddSampler(scene);
        const auto popup = kit::Popup(scene, "Question", "common.settings");
        kit::CloseButton(popup.panel);
        kit::Toggle(kit::SettingRow(popup.panel, "common.play", "music_note"), "Sound");
        auto& answers = kit::Row(popup.panel);
        kit::Button(answers, "common.quit", "logout").Growing();
        kit::MainButton(answers, "common.restart", "refresh").Growing();
    });
    // The toast service has to exist and be initialised before a toast can be shown through the
    // provider.
    Object::Create("Services", [this](Object& services) { AddToast(services).Initialize().Subscribe(subscriptions); });
    app_services::ToastMessageProvider::GetToastMessageService()->Show("Gate 7 is now boarding", 1s);
    // Part of the way into the toast's second, so the shot is taken while it is still up over the
    // popup.
    Advance(300ms);
    window.Shoot("kit_popup");

    std::vector<std::string> names;
    for (const ui::Tappable& tappable : ui::Interface::Get().Tappables()) names.push_back(tappable.name);
    // ElementsAre wants exactly these names in this order, so a single piece of the sampler that
    // could still be tapped would fail the test.
    EXPECT_THAT(names, testing::ElementsAre("close", "Sound", "common.quit", "common.restart"));
}

TEST_F(Kit, ANameShrinksALittleThenTakesASecondLineAndIsCutOnlyWhereNeitherHoldsIt) {
    // Twenty of the widest letters that a nickname may have, in the rows' bold at 20: 414 units on one line.
    auto& name = kit::Name(Object::Create("Row"), kit::Strong);
    name.SetText(std::string(20, 'W'));
    struct Room {
        Vec2 size;
        bool whole;
        float fitted;
    };
    // At 20 the name is 414 wide, so 500 holds it unchanged. At 19 it is about 393, which fits
    // 400. In 200 not even 16 fits on one line, at about 331, but a height of 50 has room for a
    // second line. A height of 30 has not, so the size stays at 16 and the name is cut.
    for (const auto& [size, whole, fitted] : {Room{{500, 30}, true, 20}, Room{{400, 30}, true, 19},
                                              Room{{200, 50}, true, 16}, Room{{200, 30}, false, 16}}) {
        EXPECT_EQ(name.IsWhole(size), whole) << size.x << "x" << size.y;
        EXPECT_FLOAT_EQ(name.FittedSize(size), fitted) << size.x << "x" << size.y;
    }
}

}  // namespace
}  // namespace velmora::scenes
