/*
 * Lays out interface elements on a screen of 1280 by 720, feeds them touches, mouse and keys, and
 * checks boxes, events and hit tests. Elements are put on a canvas that every fixture test starts
 * with, and input is queued on the shared Input and takes effect as frames are stepped. Boxes are
 * compared in screen pixels with y running upwards from the bottom left. Events are gathered in
 * recorded lists whose sizes show which gestures counted.
 */
#include "engine/ui/interface.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "support/world_test.h"

namespace velmora::ui {
namespace {

using testing::ElementsAre;

// The centre of the default screen. An element put on the canvas without a call to At lies around
// this point, so most gestures start here.
constexpr Vec2 Middle{640, 360};

class Screens : public WorldTest {
protected:
    // The screen's size outlives a test, and Middle and the expected boxes hold only for 1280 by
    // 720.
    ~Screens() override { Screen::Resize(1280, 720); }

    static Object& AddCanvas(int order = 0) { return Object::Create("Canvas").Add<Canvas>(order).GetObject(); }

    template <class T, class... Args>
    static T& Put(Object& parent, Args&&... args) {
        Object& child = parent.AddChild("Child");
        Rect::Of(child);
        return child.Add<T>(std::forward<Args>(args)...);
    }

    template <class T>
    static void ExpectBox(T& element, Vec2 min, Vec2 max) {
        const Box box = element.GetRect().ScreenBox();
        // The distances of both corners are added, so together they may be off by a tenth of a
        // pixel.
        EXPECT_LT(glm::distance(box.min, min) + glm::distance(box.max, max), 0.1f)
            << box.min.x << ' ' << box.min.y << " to " << box.max.x << ' ' << box.max.y;
    }

    void Tap(Vec2 position) {
        input.Tap(position);
        // One frame for the press and one for the lift.
        Step(2);
    }

    void Drag(Vec2 from, Vec2 to) {
        input.FingerDown(0, from);
        input.FingerMoved(0, to);
        input.FingerUp(0, to);
        // One frame for each of the three events.
        Step(3);
    }

    Input& input = Input::Get();
    Object& canvas = AddCanvas();
};

// Sizes and offsets scale by the smaller of width / 1280 and height / 720. At 3360 by 1440 the
// ratios are 2.625 and 2, so the margin of 20 becomes 40 and the right edge lies at 3320. At 640
// by 480 they are 0.5 and 0.67, so the margin becomes 10 and the box 50 by 25.
TEST_F(Screens, AnchorsKeepToTheEdgesOfAnyScreen) {
    auto& corner = Put<Image>(canvas).At(TopRight, -20, -20).Sized(100, 50);
    ExpectBox(corner, {1160, 650}, {1260, 700});
    Screen::Resize(3360, 1440);
    ExpectBox(corner, {3120, 1300}, {3320, 1400});
    Screen::Resize(640, 480);
    ExpectBox(corner, {580, 445}, {630, 470});
}

TEST_F(Screens, AColumnFitsItsActiveChildrenAndARowSharesWhatIsLeft) {
    auto& column = Put<Layout>(canvas, Layout::Kind::Column, 10).Padded(20).Wide(440).At(BottomLeft);
    // Would add 510 to the column's height, its own 500 and a gap of 10, if hidden children were
    // counted.
    Put<Image>(column.GetObject()).Tall(500).Hidden();
    auto& row = Put<Layout>(column.GetObject(), Layout::Kind::Row, 20);
    Put<Image>(row.GetObject()).Sized(60, 40);
    Put<Image>(row.GetObject()).Tall(40).Growing();
    auto& wide = Put<Image>(row.GetObject()).Tall(20).Growing(2);
    auto& bar = Put<Image>(column.GetObject()).Tall(30);

    // The height is 20 + 40 + 10 + 30 + 20 = 120: padding, the row, a gap, the bar and padding.
    ExpectBox(column, {0, 0}, {440, 120});
    // The row is 400 wide inside the padding. Taking off the fixed 60 and two gaps of 20 leaves
    // 300, shared 1 to 2, so this image gets 200 and starts at 20 + 60 + 20 + 100 + 20 = 220.
    // Being 20 tall in a row of 40, it is centred between 70 and 90.
    ExpectBox(wide, {220, 70}, {420, 90});
    ExpectBox(bar, {20, 20}, {420, 50});
}

// Cells are 100 wide, so three with two gaps of 10 fill the 320 exactly. The fourth child starts a
// second row, which lies at the bottom because rows run downwards, and the grid grows to 100 + 10
// + 100 = 210.
TEST_F(Screens, AGridTakesAsManyColumnsAsFit) {
    auto& grid = Put<Layout>(canvas, Layout::Kind::Grid, 10).Wide(320).At(BottomLeft);
    for (int i = 0; i < 3; ++i) Put<Image>(grid.GetObject());
    ExpectBox(Put<Image>(grid.GetObject()), {0, 0}, {100, 100});
    ExpectBox(grid, {0, 0}, {320, 210});
}

TEST_F(Screens, TextWrapsAtSpacesAndShrinksRatherThanSplitAWord) {
    auto& text = Put<Text>(canvas, "boarding boarding", 20);
    const Vec2 line = text.PreferredSize(1000);
    // Each word takes a little under half of the line, so 80 percent of the width holds one word
    // but not both, and the text takes two lines.
    EXPECT_FLOAT_EQ(text.PreferredSize(line.x * 0.8f).y, 2 * line.y);
    EXPECT_FLOAT_EQ(text.FittedSize(line), 20);
    // Height is plentiful here, but a single word needs about 47 percent of the line's width and
    // gets 40. Wrapping cannot help, so the size falls from 20 to about 20 * 0.4 / 0.47 = 17.
    EXPECT_LT(text.FittedSize({line.x * 0.4f, 1000}), 17);
}

TEST(Typesetting, TagsAreReadOnlyWhereTheyAreMeant) {
    const std::vector<Sprite> sprites{{"star", {}}};
    // Three letters come out: the sprite, the accented letter, which is two bytes but one letter,
    // and the icon. The colour tags take up no letter themselves.
    const auto letters = SpellRich("<sprite=0><color=#FF0000>é</color><icon=check>", Typeface::Bold, sprites);
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[1].color, Color::Hex(0xFF0000));
    EXPECT_EQ(letters[2].glyph.typeface, Typeface::Icons);

    // None of these is a usable tag: there is only sprite 0, no icon of that name, no colour to
    // close, and a colour that is too short. They are plain ASCII, so if every character is kept
    // the number of letters equals the number of bytes.
    for (const std::string_view literal : {"<sprite=1>", "<icon=nope>", "</color>", "a<b", "<color=#12>"})
        EXPECT_EQ(SpellRich(literal, Typeface::Bold, sprites).size(), literal.size()) << literal;
    EXPECT_EQ(SpellPlain("<b>x", Typeface::Bold).size(), 4u);
    // Escaped text passes through the rich reader with the same four letters that the plain reader
    // gives.
    EXPECT_EQ(SpellRich(Escape("<b>x"), Typeface::Bold, {}).size(), 4u);
}

// Four gestures are made. The tap gives a click and an up, the drag that ends elsewhere and the
// cancelled touch give only an up, and the tap on the disabled button gives neither. That makes
// one click and three ups, all with time standing still.
TEST_F(Screens, AButtonClicksInAPauseButNotWhenTheFingerSlidesOff) {
    auto& button = Put<Button>(canvas).Sized(100, 100);
    const auto& clicks = Record(button.OnClick());
    const auto& ups = Record(button.OnUp());
    Time::SetScale(0);

    Tap(Middle);
    Drag(Middle, {10, 10});
    input.FingerDown(0, Middle);
    input.CancelTouches();
    Step(2);
    button.interactable = false;
    Tap(Middle);

    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(ups.size(), 3u);
    // A button that cannot be used still covers what lies beneath it.
    EXPECT_TRUE(Interface::Get().IsOver(Middle));
}

// The click that closes the canvas comes with the lift of the finger. The lift must still count as
// over the interface, or it would fall through to the game behind the popup. Only afterwards is
// the same point free.
TEST_F(Screens, TheGameSeesATouchOverThePopupThatItCloses) {
    auto& button = Put<Button>(canvas).Sized(100, 100);
    button.OnClick().Subscribe(subscriptions, [&] { canvas.SetActive(false); });
    std::vector<TouchPhase> overInterface;
    input.OnTouches().Subscribe(subscriptions, [&] {
        if (Interface::Get().IsOver(input.Touches()[0].position)) overInterface.push_back(input.Touches()[0].phase);
    });

    Tap(Middle);
    EXPECT_THAT(overInterface, ElementsAre(TouchPhase::Began, TouchPhase::Ended));
    EXPECT_FALSE(Interface::Get().IsOver(Middle));
}

// Both presses come from the same mouse, yet the touches carry different ids. Four of the five
// frames go to the queued events, and the last, with nothing pressed, leaves the pointer hovering
// until the mouse leaves.
TEST_F(Screens, EachPressOfTheMouseIsANewTouchAndItHoversBetweenThem) {
    auto& button = Put<Button>(canvas).Sized(100, 100);
    std::set<int> ids;
    input.OnTouches().Subscribe(subscriptions, [&] { ids.insert(input.Touches()[0].id); });
    for (int i = 0; i < 2; ++i) {
        input.FingerDown(Input::Mouse, Middle);
        input.FingerUp(Input::Mouse, Middle);
    }
    Step(5);
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_TRUE(button.IsHovered());
    input.MouseLeft();
    Step();
    EXPECT_FALSE(button.IsHovered());
}

TEST_F(Screens, ABackdropHidesTheButtonsOfLowerCanvases) {
    Object& popup = AddCanvas(1);
    // Fills the popup's canvas, which has order 1, and so covers the canvases of order 0. The
    // button put after it in the same canvas stays reachable.
    Put<Image>(popup).Filling().Blocking();
    Put<Button>(popup).At(Top).Sized(50, 50).Named("Above");
    Put<Button>(AddCanvas()).Sized(50, 50).Named("Below");

    const auto tappables = Interface::Get().Tappables();
    ASSERT_EQ(tappables.size(), 1u);
    EXPECT_EQ(tappables[0].name, "Above");
    // Anchored to the top edge and 50 tall, so its centre lies at 720 - 25 = 695.
    EXPECT_EQ(tappables[0].position, Vec2(640, 695));
}

TEST_F(Screens, AWorldButtonIsTappedThroughTheCameraFromTheFrontOnly) {
    Object::Create("Eye").Add<Camera>();
    Object& board = Object::Create("Board").SetPosition({1, 0.5f, 4}).SetRotation(Euler(0, 30, 0));
    board.Add<Canvas>(Vec2(400, 200), 200);
    const auto& clicks = Record(Put<Button>(board).At(Left).Sized(60, 60).OnClick());

    // Taken from the interface instead of being worked out, so the tap lands on the button
    // wherever the camera shows it on the turned board.
    const Vec2 position = Interface::Get().Tappables().at(0).position;
    Tap(position);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(Interface::Get().IsOver(position + Vec2(100, 0)));
    // Half a turn shows the camera the back of the board, where its button no longer counts.
    board.Rotate({0, 180, 0});
    EXPECT_TRUE(Interface::Get().Tappables().empty());
}

TEST_F(Screens, DraggingAListScrollsItInsteadOfClicking) {
    auto& list = Put<Layout>(canvas).Sized(200, 200);
    auto& view = list.GetObject().Add<ScrollView>();
    const auto& clicks = Record(Put<Button>(list.GetObject()).Tall(300).OnClick());
    // The list spans y 260 to 460, and its button of 300 hangs down to 160. The point at 210 is on
    // the button but outside the list, so it must not be hit.
    EXPECT_FALSE(Interface::Get().IsOver(Middle - Vec2(0, 150)));

    Drag(Middle, Middle + Vec2(0, 60));
    Advance(2s);
    EXPECT_TRUE(clicks.empty());
    // The finger moved only 60, but the list runs on after the lift and stops at its end: 300 of
    // content less 200 of view is 100.
    EXPECT_FLOAT_EQ(view.offset, 100);
}

TEST_F(Screens, ASliderFollowsTheFingerBeyondItsEnds) {
    auto& slider = Put<Slider>(canvas).Sized(200, 40);
    const auto& values = Record(slider.OnChanged());
    Drag(Middle, {2000, 0});
    // The press in the middle gives 0.5, and the move far beyond the right end is held at 1,
    // though the finger is also well below the slider. The lift adds no further value.
    EXPECT_THAT(values, ElementsAre(0.5f, 1));
}

// Text typed before the field is selected is lost, and the line break is dropped, which leaves
// three letters. Left puts the caret before the last one and Backspace takes out the whole
// two-byte letter before it. Two places are then free, so of the five typed characters only the
// first two go in.
TEST_F(Screens, AFieldEditsByCharacterWhileItIsSelected) {
    auto& field = Put<TextField>(canvas).Sized(200, 40);
    field.maxCharacters = 4;
    input.Type("lost");
    Tap(Middle);
    input.Type("añ\no");
    input.PressKey(EditKey::Left);
    input.PressKey(EditKey::Backspace);
    input.Type("ßéxyz");
    Step();
    EXPECT_EQ(field.GetText(), "aßéo");

    Tap({5, 5});
    EXPECT_FALSE(input.WantsText());
}

TEST_F(Screens, AFieldsLimitCountsCharactersAsAPersonSeesThem) {
    auto& field = Put<TextField>(canvas).Sized(200, 40);
    field.maxCharacters = 4;
    Tap(Middle);
    // An emoji beyond the first plane, a flag of two, and an accent typed after its letter are one each.
    input.Type("\U0001F600\U0001F1EB\U0001F1F7e");
    // Comes in a call of its own, after the letter it belongs to, and must not use up the fourth
    // place. That place is left for the "x".
    input.Type("\u0301");
    input.Type("xyz");
    Step();
    EXPECT_EQ(field.GetText(), "\U0001F600\U0001F1EB\U0001F1F7e\u0301x");
    // Full, it still takes a mark that joins the last letter, and nothing that would stand on its own.
    input.Type("\u0308!");
    Step();
    EXPECT_EQ(field.GetText(), "\U0001F600\U0001F1EB\U0001F1F7e\u0301x\u0308");
    // A long paste is cut where it fills the field.
    field.SetText("");
    input.Type("ab" + std::string(5000, 'c'));
    Step();
    EXPECT_EQ(field.GetText(), "abcc");
}

}  // namespace
}  // namespace velmora::ui
