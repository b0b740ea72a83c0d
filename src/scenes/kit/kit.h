#pragma once

#include <string>
#include <string_view>

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "foundation/palette.h"

/// The pieces that every screen is made of. Each adds one child to its parent and returns the component that a
/// view refers to, which can be placed in the same line (see ui::Placeable) and be the parent of further pieces:
///
///     auto& screen = kit::Screen(scene, "Gate");
///     auto& panel = kit::Panel(screen).At(ui::TopRight, -kit::Margin, -kit::Margin).Wide(360);
///     kit::Label(panel, "gate.title", kit::Heading);
///     view.flightText = kit::Text(panel);
///     auto& answers = kit::Row(panel);
///     view.closeButton = kit::Button(answers, "common.close").Growing();
///     view.boardButton = kit::MainButton(answers, "gate.board", "flight_takeoff").Growing();
///
/// A `key` is a translation key (content/texts); an `icon` is a name of the Material Icons set. Whatever is given
/// no size fits its content. A button's object is named after its key or icon.
namespace velmora::scenes::kit {

/// An object, or any component of it.
class Parent {
public:
    Parent(Object& object) : object_(&object) {}
    Parent(Component& component) : object_(&component.GetObject()) {}

    Object& operator*() const { return *object_; }
    Object* operator->() const { return object_; }

private:
    Object* object_;
};

/// Between the edge of the screen and what stands on it.
constexpr float Margin = 20;
constexpr float Gap = 12;

namespace order {
constexpr int Hud = 0, Menu = 100, Popup = 200, Question = 300, Loading = 800, Login = 850, Toast = 900, Error = 1000;
}

// Surfaces

ui::Canvas& Screen(Parent parent, std::string name, int sortOrder = order::Hud);
/// A bare canvas in the world, read by looking along its +Z. It is `unitsTall` canvas units high.
/// Keep it a few millimetres in front of the surface that it lies on.
ui::Canvas& WorldCanvas(Parent parent, std::string name, Vec3 position, Vec2 metres, float unitsTall = 360);
/// A world canvas covered by a navy panel, as a column.
ui::Layout& Board(Parent parent, std::string name, Vec3 position, Vec2 metres, float unitsTall = 360);

/// A navy column that keeps touches from the world behind it.
ui::Layout& Panel(Parent parent, std::string name = "Panel");
/// A lighter row inside a panel: a line of a list, a setting.
ui::Layout& Card(Parent parent, std::string name = "Card", Color color = palette::NavyLight);
/// A small round-ended row: a counter, a badge, a hint.
ui::Layout& Pill(Parent parent, std::string name = "Pill", Color color = palette::Navy);
/// Dims the whole screen and keeps touches from it.
ui::Image& Backdrop(Parent parent);

struct PopupParts {
    /// Its own screen canvas, with the backdrop. Activating it pops the panel up, and its first moment takes no
    /// press (see ui::Canvas::opensOver).
    Object& root;
    ui::Image& backdrop;
    /// A column that begins with the title.
    ui::Layout& panel;
};
PopupParts Popup(Parent parent, std::string name, std::string_view titleKey, float width = 520,
                 int sortOrder = order::Popup);
/// The cross on a panel's top right corner.
ui::Button& CloseButton(Parent panel);
/// Makes the object spring up each time it is activated, on real time.
void PopIn(Parent element);

// Arrangement

ui::Layout& Row(Parent parent, float gap = Gap);
ui::Layout& Column(Parent parent, float gap = Gap);
/// With no number of columns, as many as fit.
ui::Layout& Grid(Parent parent, Vec2 cellSize, int columns = 0, float gap = Gap);
/// Clips a row, column or grid and lets it scroll. Give it a size, or let it grow.
ui::Layout& Scrolling(ui::Layout& layout);
/// Takes the room that is left in a row or column.
void Spacer(Parent parent);
/// An invisible rectangle to place, hide or fade several things as one. They lie on top of each other.
ui::Group& Group(Parent parent, std::string name);

// Words and pictures

struct TextStyle {
    float size;
    ui::Typeface typeface;
    Color color = palette::Paper;
};
constexpr TextStyle Display{64, ui::Typeface::Black};
constexpr TextStyle Title{36, ui::Typeface::Black};
constexpr TextStyle Heading{26, ui::Typeface::Bold};
constexpr TextStyle Strong{20, ui::Typeface::Bold};
constexpr TextStyle Body{20, ui::Typeface::Regular};
constexpr TextStyle Caption{16, ui::Typeface::Regular, palette::Mist};

/// A translated text that follows the language.
ui::Text& Label(Parent parent, std::string_view key, TextStyle style = Body);
/// A text as it stands, or one that a view fills in. `<sprite=0>` is the coin.
ui::Text& Text(Parent parent, std::string text = {}, TextStyle style = Body);
/// A name that a player or a server wrote; tags in it are not read. It keeps to one line, shrinking a little for a long
/// name, and where even that is too wide and its rectangle has the height, it goes on over a second line: a name is
/// cut only where neither can hold it.
ui::Text& Name(Parent parent, TextStyle style = Strong);
ui::Text& Icon(Parent parent, std::string_view icon, float size = 32, Color color = palette::Paper);
/// An icon on a coloured disc.
ui::Image& Badge(Parent parent, std::string_view icon, Color color = palette::Yellow, float size = 72);
/// A plain rounded rectangle.
ui::Image& Shape(Parent parent, Color color, float cornerRadius = 12);
/// A slot for a texture, empty until it has one.
ui::Image& Picture(Parent parent, Vec2 size, float cornerRadius = 10);
/// A track with a bar in it. Returns the bar, whose `fillAmount` is the progress; it is as wide as its column.
ui::Image& ProgressBar(Parent parent, Color color = palette::Yellow, float height = 16);
/// A turning ring, on real time.
ui::Image& Spinner(Parent parent, float size = 48);

// Controls

struct ButtonStyle {
    Color face;
    Color ink;
};
/// One to a screen.
constexpr ButtonStyle Main{palette::Yellow, palette::Navy};
constexpr ButtonStyle Secondary{palette::Slate, palette::Paper};
/// For a button that stands over the world with no panel behind it.
constexpr ButtonStyle Dark{palette::Navy, palette::Paper};
constexpr ButtonStyle Selected{palette::Sky, palette::Navy};
constexpr ButtonStyle Approve{palette::Green, palette::Paper};
constexpr ButtonStyle Deny{palette::Red, palette::Paper};

ui::Button& Button(Parent parent, std::string_view key, std::string_view icon = {}, ButtonStyle style = Secondary);
ui::Button& MainButton(Parent parent, std::string_view key, std::string_view icon = {});
ui::Button& ApproveButton(Parent parent, std::string_view key);
ui::Button& DenyButton(Parent parent, std::string_view key);
/// The large button that a whole screen leads to.
ui::Button& HeroButton(Parent parent, std::string_view key, std::string_view icon, ButtonStyle style = Main);
ui::Button& IconButton(Parent parent, std::string_view icon, ButtonStyle style = Dark, float size = 56);
/// An icon over a short word.
ui::Button& TileButton(Parent parent, std::string_view key, std::string_view icon, ButtonStyle style = Dark);
/// A button's face with an empty row on it.
ui::Button& BlankButton(Parent parent, std::string name, ButtonStyle style = Secondary);
/// Adds to a blank button a caption that a view fills in.
ui::Text& ButtonText(ui::Button& button, std::string text = {}, ButtonStyle style = Secondary);
/// Makes a button of any piece: a picture, a card.
ui::Button& Tappable(Parent element);
/// A button that is lit while `page` is active. It is left to the screen to open the page.
ui::Button& Tab(Parent parent, std::string_view key, std::string_view icon, Parent page);

ui::Toggle& Toggle(Parent parent, std::string name);
ui::Slider& Slider(Parent parent, std::string name);
ui::TextField& TextField(Parent parent, std::string name, std::string_view placeholderKey);
/// A card with an icon and a label on its left; what is added to it stands on its right.
ui::Layout& SettingRow(Parent parent, std::string_view key, std::string_view icon);

}  // namespace velmora::scenes::kit
