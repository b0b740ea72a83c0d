/*
 * Makes the pieces that screens are built from, all in one style. Most of them go through
 * `AddPiece`, which adds a child with a rect and one component, and returns that component so that
 * callers can chain further settings. Surfaces put a layout and an image on the same object, and
 * buttons are surfaces with a button added, so helpers can find the face or the layout again from
 * any of them. Settings chained later replace the defaults given here.
 */
#include "scenes/kit/kit.h"

#include "app_services/api/translate.h"
#include "app_services/translation/localized_text.h"
#include "foundation/audio/audio_widgets.h"
#include "foundation/audio/sounds.h"
#include "foundation/tween/tweeners.h"
#include "scenes/kit/motions.h"

namespace velmora::scenes::kit {
namespace {

using Kind = ui::Layout::Kind;

constexpr float PanelRadius = 24;
constexpr float PanelPadding = 24;
constexpr float CardRadius = 14;
constexpr float ControlHeight = 56;
constexpr float ButtonRadius = 16;
/// The darker edge under a button that makes it look thick.
constexpr float ButtonLip = 4;
constexpr Color Rim = palette::Paper.WithAlpha(0.12f);
constexpr ui::Image::Shadow PanelShadow{palette::NavyDark.WithAlpha(0.35f), 22, {0, -6}};
/// One turn of a spinner, clockwise.
constexpr Seconds SpinTurnTime = 1100ms;

// The rect is made before the component, so the component is added to an object that already has
// one. The remaining arguments go to the component's constructor.
template <class T, class... Args>
T& AddPiece(Parent parent, std::string name, Args&&... args) {
    Object& piece = parent->AddChild(std::move(name));
    ui::Rect::Of(piece);
    return piece.Add<T>(std::forward<Args>(args)...);
}

// These two do not check for null: they are for pieces made by `Surface`, whose object has both an
// image and a layout.
ui::Image& FaceOf(Parent piece) { return *piece->Get<ui::Image>(); }
ui::Layout& LayoutOf(Parent piece) { return *piece->Get<ui::Layout>(); }

// An amount of 0 keeps the colour and 1 gives NavyDark; 0.42 keeps 58% of the colour.
Color Shaded(Color color, float amount) { return Lerp(color, palette::NavyDark, amount); }

ui::Layout& Surface(Parent parent, std::string name, Kind kind, Color color, float radius) {
    auto& layout = AddPiece<ui::Layout>(parent, std::move(name), kind, Gap);
    layout.GetObject().Add<ui::Image>(color, radius);
    return layout;
}

// The key names the object and also picks its caption. An empty icon name leaves the caption
// alone; otherwise the icon comes first in the row, at 1.3 times the text size, so 20 gives 26.
ui::Button& CaptionedButton(Parent parent, std::string_view key, std::string_view icon, ButtonStyle style,
                            float textSize) {
    auto& button = BlankButton(parent, std::string(key), style);
    if (!icon.empty()) Icon(button, icon, textSize * 1.3f, style.ink);
    Label(button, key, {textSize, ui::Typeface::Bold, style.ink}).OneLine();
    return button;
}

/// In place of the common click.
ui::Button& Sounding(ui::Button& button, std::string_view key) {
    // Use it once for a button, since each call adds another sound component.
    auto& sound = button.GetObject().Add<foundation::ReproduceSoundOnButtonClick>();
    sound.button = button;
    sound.sfx = foundation::ClipOf(key);
    return button;
}

ui::Image& Knob(Parent track, float size) {
    return Shape(track, palette::Paper)
        .Named("Knob")
        .Rounded()
        .Sized(size, size)
        .At(ui::Left)
        .Shadowed({palette::NavyDark.WithAlpha(0.4f), 4, {0, -2}});
}

}  // namespace

ui::Canvas& Screen(Parent parent, std::string name, int sortOrder) {
    return parent->AddChild(std::move(name)).Add<ui::Canvas>(sortOrder);
}

ui::Canvas& WorldCanvas(Parent parent, std::string name, Vec3 position, Vec2 metres, float unitsTall) {
    // The scale comes from the height alone, so `metres.y` must not be zero. A canvas of 0.6 by
    // 0.4 metres that is 800 units tall has 2000 units per metre, and is 1200 units wide.
    const float unitsPerMetre = unitsTall / metres.y;
    return parent->AddChild(std::move(name), position).Add<ui::Canvas>(metres * unitsPerMetre, unitsPerMetre);
}

ui::Layout& Board(Parent parent, std::string name, Vec3 position, Vec2 metres, float unitsTall) {
    Object& board = WorldCanvas(parent, std::move(name), position, metres, unitsTall).GetObject();
    // The face and the layout go on the canvas object itself, so the board is as large as its
    // canvas.
    board.Add<ui::Image>(palette::Navy, CardRadius);
    return board.Add<ui::Layout>(Kind::Column, Gap).Padded(PanelPadding);
}

ui::Layout& Panel(Parent parent, std::string name) {
    auto& panel = Surface(parent, std::move(name), Kind::Column, palette::Navy, PanelRadius).Padded(PanelPadding);
    FaceOf(panel).Bordered(2, Rim).Shadowed(PanelShadow).Blocking();
    return panel;
}

ui::Layout& Card(Parent parent, std::string name, Color color) {
    return Surface(parent, std::move(name), Kind::Row, color, CardRadius).Padded(16, 8);
}

ui::Layout& Pill(Parent parent, std::string name, Color color) {
    return Surface(parent, std::move(name), Kind::Row, color, ui::Image::Round).Padded(18, 8).Gap(8);
}

ui::Image& Backdrop(Parent parent) {
    // Larger than the screen, so that its smoothed edge is out of sight.
    return Shape(parent, palette::NavyDark.WithAlpha(0.62f), 0).Named("Backdrop").Filling(-4).Blocking();
}

// The backdrop is made before the panel, so it precedes it among the canvas's children. Only the
// panel gets the pop-in motion, and an empty title key leaves the title out.
PopupParts Popup(Parent parent, std::string name, std::string_view titleKey, float width, int sortOrder) {
    ui::Canvas& canvas = Screen(parent, std::move(name), sortOrder);
    canvas.opensOver = true;
    Object& root = canvas.GetObject();
    auto& backdrop = Backdrop(root);
    // These paddings and this gap replace the ones from `Panel`. The height is capped so that a
    // margin stays free above and below: a reference height of 1000 with a margin of 20 would
    // allow 960.
    auto& panel =
        Panel(root).Wide(width).Padded(32, 28).Gap(16).AtMost(width, ui::Canvas::ReferenceSize.y - 2 * Margin);
    PopIn(panel);
    root.Add<foundation::ReproduceSoundOnShow>().sfx = foundation::ClipOf("fx/ui_open");
    if (!titleKey.empty()) Label(panel, titleKey, Title).OneLine().Named("Title");
    return {root, backdrop, panel};
}

ui::Button& CloseButton(Parent panel) {
    auto& button = IconButton(panel, "close", Deny, 48).At(ui::TopRight, 14, 14);
    FaceOf(button).Rounded();
    return Sounding(button, "fx/ui_close");
}

void PopIn(Parent element) { element->Add<PopInMotion>(); }

ui::Layout& Row(Parent parent, float gap) { return AddPiece<ui::Layout>(parent, "Row", Kind::Row, gap); }

ui::Layout& Column(Parent parent, float gap) { return AddPiece<ui::Layout>(parent, "Column", Kind::Column, gap); }

ui::Layout& Grid(Parent parent, Vec2 cellSize, int columns, float gap) {
    auto& grid = AddPiece<ui::Layout>(parent, "Grid", Kind::Grid, gap);
    grid.cellSize = cellSize;
    grid.columns = columns;
    return grid;
}

// This overwrites the layout's padding, so a caller who wants another must set it after this call.
ui::Layout& Scrolling(ui::Layout& layout) {
    layout.GetObject().Add<ui::ScrollView>();
    // Room for the scroll bar, and for the lip and the swell of buttons.
    layout.padding = {ButtonLip, Gap, ButtonLip, Gap};
    return layout.Along(ui::Align::Start);
}

void Spacer(Parent parent) { ui::Rect::Of(parent->AddChild("Spacer")).grow = 1; }

ui::Group& Group(Parent parent, std::string name) { return AddPiece<ui::Group>(parent, std::move(name)); }

// The text is translated at once, and the key stays on the object for `LocalizedText`. The key is
// copied into a string, so the caller's view need not outlive the call. A caller may rename the
// label, as `Popup` does.
ui::Text& Label(Parent parent, std::string_view key, TextStyle style) {
    auto& label = Text(parent, app_services::Translate(key), style).Named(std::string(key));
    label.GetObject().Add<app_services::LocalizedText>(std::string(key));
    return label;
}

// Shows the string as given, with no translation; `Label` is for keys. The coin sprite has its own
// yellow, apart from the style's colour.
ui::Text& Text(Parent parent, std::string text, TextStyle style) {
    return AddPiece<ui::Text>(parent, "Text", std::move(text), style.size)
        .In(style.typeface)
        .Colored(style.color)
        .WithSprites({{"monetization_on", palette::Yellow}});
}

ui::Text& Name(Parent parent, TextStyle style) {
    auto& name = Text(parent, {}, style).Named("Name").Plain();
    // A long name may shrink to four fifths of its size, so 20 goes down to 16.
    name.minScale = 0.8f;
    return name;
}

// An icon is a glyph in a text, drawn at `InlineIconScale` times the font size. Dividing by that
// scale makes the glyph come out at `size`: with a scale of 1.25, an icon of 40 needs a font of
// 32.
ui::Text& Icon(Parent parent, std::string_view icon, float size, Color color) {
    auto& text = AddPiece<ui::Text>(parent, "Icon", "", size / ui::InlineIconScale).Colored(color).Sized(size, size);
    text.SetIcon(icon);
    return text;
}

ui::Image& Badge(Parent parent, std::string_view icon, Color color, float size) {
    auto& disc = Shape(parent, color).Named("Badge").Rounded().Sized(size, size);
    // A weighted brightness, with green counting most, chooses an icon that stands out. A colour
    // of (1, 0.8, 0.2) gives 0.3 + 0.48 + 0.02 = 0.8 and a navy icon; (0.2, 0.4, 0.8) gives 0.38
    // and a paper one.
    const bool isLight = 0.3f * color.r + 0.6f * color.g + 0.1f * color.b > 0.65f;
    Icon(disc, icon, size * 0.6f, isLight ? palette::Navy : palette::Paper);
    return disc;
}

ui::Image& Shape(Parent parent, Color color, float cornerRadius) {
    return AddPiece<ui::Image>(parent, "Shape", color, cornerRadius);
}

ui::Image& Picture(Parent parent, Vec2 size, float cornerRadius) {
    auto& picture = Shape(parent, {}, cornerRadius).Named("Picture").Sized(size.x, size.y);
    picture.needsTexture = true;
    return picture;
}

// What is returned is the coloured bar, not the track around it. Placement chained to the result
// therefore moves the bar within its track.
ui::Image& ProgressBar(Parent parent, Color color, float height) {
    auto& track = Shape(parent, palette::NavyDark).Named("ProgressBar").Rounded().Tall(height);
    return Shape(track, color).Rounded().Filling();
}

ui::Image& Spinner(Parent parent, float size) {
    auto& ring =
        Shape(parent, palette::Clear).Named("Spinner").Rounded().Bordered(size / 8, palette::Yellow).Sized(size, size);
    ring.fill = ui::Image::Fill::Clockwise;
    // The missing quarter is what makes the turning visible, since a full ring would look still.
    // Each turn ends at the angle where it began, so the loop has no jump.
    ring.fillAmount = 0.75f;
    auto& spin = ring.GetObject().Add<foundation::RotationTweener>();
    spin.to = -360;
    spin.duration = SpinTurnTime;
    spin.loop = true;
    return ring;
}

ui::Button& Button(Parent parent, std::string_view key, std::string_view icon, ButtonStyle style) {
    return CaptionedButton(parent, key, icon, style, Strong.size);
}

ui::Button& MainButton(Parent parent, std::string_view key, std::string_view icon) {
    return Sounding(Button(parent, key, icon, Main), "fx/ui_confirm");
}

ui::Button& ApproveButton(Parent parent, std::string_view key) { return Button(parent, key, "check", Approve); }

ui::Button& DenyButton(Parent parent, std::string_view key) { return Button(parent, key, "close", Deny); }

ui::Button& HeroButton(Parent parent, std::string_view key, std::string_view icon, ButtonStyle style) {
    // This replaces the common height, giving 56 * 1.5 = 84.
    return CaptionedButton(parent, key, icon, style, Title.size).Tall(ControlHeight * 1.5f);
}

ui::Button& IconButton(Parent parent, std::string_view icon, ButtonStyle style, float size) {
    auto& button = BlankButton(parent, std::string(icon), style).Sized(size, size);
    // The padding from `BlankButton` has to go: with 22 on either side, a button of 48 would leave
    // 4 units for an icon of 28.8.
    LayoutOf(button).Padded(0);
    Icon(button, icon, size * 0.6f, style.ink);
    return button;
}

ui::Button& TileButton(Parent parent, std::string_view key, std::string_view icon, ButtonStyle style) {
    auto& button = BlankButton(parent, std::string(key), style).Tall(84).AtLeast(92, 0);
    // `BlankButton` makes a row. Changing its kind before the children are added stacks the icon
    // above the caption.
    LayoutOf(button).Padded(10, 4).Gap(2).kind = Kind::Column;
    Icon(button, icon, 40, style.ink);
    Label(button, key, {Caption.size, ui::Typeface::Bold, style.ink}).OneLine();
    return button;
}

ui::Button& BlankButton(Parent parent, std::string name, ButtonStyle style) {
    // The face runs from a slightly lighter tone, 8% towards paper, to the style's own colour at
    // the bottom.
    auto& row = Surface(parent, std::move(name), Kind::Row, Lerp(style.face, palette::Paper, 0.08f), ButtonRadius);
    // The lip is really a shadow: a darkened face colour, moved down by `ButtonLip`. It takes no
    // room in the layout, which is why `Scrolling` leaves some for it.
    FaceOf(row).Shadowed({Shaded(style.face, 0.42f), 0, {0, -ButtonLip}}).bottomColor = style.face;
    // The button joins the layout and the image on one object, which `FaceOf` and `LayoutOf` rely
    // on when they are given a button.
    return Tappable(row.Padded(22, 0).Gap(8).Tall(ControlHeight));
}

// For captions that are not translation keys, on a button from `BlankButton`. The style's ink
// replaces the colour that `Strong` brings.
ui::Text& ButtonText(ui::Button& button, std::string text, ButtonStyle style) {
    return Text(button, std::move(text), Strong).Colored(style.ink).OneLine();
}

ui::Button& Tappable(Parent element) { return element->Add<ui::Button>(); }

ui::Button& Tab(Parent parent, std::string_view key, std::string_view icon, Parent page) {
    auto& tab = Sounding(Button(parent, key, icon, {palette::NavyLight, palette::Paper}), "fx/ui_tab");
    auto& view = tab.GetObject().Add<TabLight>();
    view.page = *page;
    // The lit look is a see-through frame over the whole tab, separate from the button's own face,
    // so lighting it need not recolour the button.
    view.light = Shape(tab, palette::Sky.WithAlpha(0.2f), ButtonRadius).Bordered(3, palette::Sky).Filling();
    return tab;
}

ui::Toggle& Toggle(Parent parent, std::string name) {
    auto& toggle = AddPiece<ui::Toggle>(parent, std::move(name)).Sized(80, 44);
    toggle.GetObject().Add<ui::Image>(palette::NavyDark).Rounded();
    // The toggle's own image is the off look, and this group covers it with the on look. It is
    // made before the track, so that the knob comes after it.
    auto& on = Group(toggle, "On").Filling();
    on.GetObject().Add<ui::Image>(palette::Green).Rounded();
    Icon(on, "check", 24).At(ui::Left, 11);
    toggle.onMark = on;
    // Inset by 5, the track is 70 by 34. A knob of 34 fills its height exactly and has 36 units to
    // travel.
    toggle.knob = Knob(Group(toggle, "Track").Filling(5), 34).GetRect();
    return toggle;
}

ui::Slider& Slider(Parent parent, std::string name) {
    constexpr float KnobSize = 28;
    auto& slider = AddPiece<ui::Slider>(parent, std::move(name)).Tall(44).AtLeast(160, 0);
    // The track stops short of the ends by the knob's radius, so that the knob never stands out of the slider.
    auto& track = Shape(slider, palette::NavyDark).Rounded().Over(ui::Left, ui::Right, KnobSize / 2).Tall(12);
    slider.bar = Shape(track, palette::Sky).Rounded().Filling().GetRect();
    slider.knob = Knob(track, KnobSize).GetRect();
    // `Knob` places its piece by the left edge. With the pivot at the centre, the knob's middle
    // marks the value, and at either end it reaches 14 units past the track, just to the slider's
    // edge.
    slider.knob->pivot = ui::Center;
    return slider;
}

ui::TextField& TextField(Parent parent, std::string name, std::string_view placeholderKey) {
    constexpr TextStyle Typed{24, ui::Typeface::Bold, palette::Navy};
    constexpr TextStyle Hint{22, ui::Typeface::Regular, Color::Hex(0x7687A1)};
    auto& field = AddPiece<ui::TextField>(parent, std::move(name)).Tall(ControlHeight).AtLeast(240, 0);
    field.GetObject().Add<ui::Image>(palette::Paper, CardRadius);
    // The frame lies 3 units outside the field, and its corner radius grows by the same 3, from 14
    // to 17, so that the curves run parallel. It starts hidden.
    field.focusMark =
        Shape(field, palette::Clear, CardRadius + 3).Bordered(4, palette::Sky).Filling(-3).Hidden().GetObject();
    field.placeholder = Label(field, placeholderKey, Hint).OneLine().Aligned(ui::Left).Over(ui::Left, ui::Right, 21);
    // What is being typed stays on the caret's line.
    field.label = Name(field, Typed).OneLine().Aligned(ui::Left).Over(ui::Left, ui::Right, 18);
    // Typed text may shrink further than the 0.8 that `Name` allows: from 24 down to 9.6.
    field.label->minScale = 0.4f;
    auto& typing = field.GetObject().Add<foundation::ReproduceSoundOnTyping>();
    typing.field = field;
    typing.sfx = foundation::ClipOf("fx/ui_type");
    return field;
}

ui::Layout& SettingRow(Parent parent, std::string_view key, std::string_view icon) {
    auto& row = Card(parent, std::string(key) + " row").AtLeast(0, 60);
    Icon(row, icon, 28, palette::Sky);
    // The label takes the spare width, so a control that the caller adds next ends up at the far
    // end of the row.
    Label(row, key, Strong).Aligned(ui::Left).Growing();
    return row;
}

}  // namespace velmora::scenes::kit
