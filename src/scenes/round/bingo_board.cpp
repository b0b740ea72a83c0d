/*
 * Assembles the bingo board from its model: the grid of squares, the notices, the reward, the
 * scanner and the tooltip. BingoView holds the card and the feedback, BingoSensorView does the
 * scanning, and the two are tied together through the same grab and the same scan button. The
 * order matters: AddItemParts supplies the grab that the touch helpers look up, and the sensor
 * must have its button before the view can share it. The model has to contain the anchors "Grid"
 * and "Sensor".
 */
#include "scenes/round/bingo_board.h"

#include "app_services/api/feature_toggles.h"
#include "app_services/feature_toggles/fixture_enablers.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/model_data.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "foundation/audio/sounds.h"
#include "foundation/palette.h"
#include "round/bingo/bingo_board.h"
#include "round/tutorial/tooltips.h"
#include "scenes/booth/layout.h"
#include "scenes/items/item_parts.h"
#include "scenes/kit/kit.h"
#include "scenes/player/touch_items.h"
#include "scenes/round/tooltips.h"

namespace velmora::scenes {
namespace {

using namespace round;
using foundation::AddSound;

constexpr int Columns = 4, Rows = 3;
// Four columns of 0.0675 and three rows of 0.09 both come to 0.27, so the card is square. With
// pictures of 0.06 this leaves gaps of 0.0075 across and 0.03 down.
constexpr Vec2 CellPitch{0.0675f, 0.09f};
constexpr float PictureSize = 0.06f;
/// Held, the board fills most of the screen's height, so that its pictures can be told apart.
constexpr float HeldSize = 0.75f;
/// The card lies on the board's -Z face, and the feedback in front of the card.
constexpr float InFront = -0.004f;
// Much further out than the card's own layers, so that the feedback isn't hidden by pictures or
// marks.
constexpr float OverTheCard = -0.07f;

// A model without the anchor stops the build with the anchor's name, instead of leaving a part in
// the wrong place.
Object& Anchor(Object& visual, std::string_view name) {
    if (const auto anchor = visual.Find(name)) return *anchor;
    throw KeyNotFoundException(fmt::format("The bingo board's model has no anchor {}", name));
}

void AddCells(Object& card, BingoView& view) {
    auto& grid = card.Add<GridLayout2D>();
    grid.columns = Columns;
    grid.cellSize = CellPitch;
    // The gaps are already part of the cell pitch; spacing on top would push the squares past the
    // area set below.
    grid.spacing = Vec2(0);
    grid.anchoDelArea = CellPitch.x * Columns;
    grid.altoDelArea = CellPitch.y * Rows;

    // One mesh, one material and one fallback picture are made before the loop and shared by all
    // squares.
    const auto tile = Mesh::Quad(Vec2(PictureSize));
    const auto picture = std::make_shared<Material>(Material{.transparent = true, .glow = 1});
    // What cannot be pictured shows as a blank card.
    const auto fallback = RenderPicture(*LoadModelMesh("things/bingo_mark"));
    for (int i = 0; i < Columns * Rows; ++i) {
        auto& cell = card.AddChild(fmt::format("Square {}", i));
        auto& square = cell.Add<BingoSquareView>();
        auto& quad = cell.AddChild("Picture", {0, 0, InFront}).Add<MeshRenderer>(tile, picture);
        quad.castsShadow = false;
        square.spriteRenderer = quad;
        square.fallbackTexture = fallback;
        // Twice as far out as the picture, -0.008 against -0.004, so the mark covers it. The half
        // turn makes the model face the player on the -Z side. It starts hidden, as a new square
        // is not yet completed.
        square.mark = cell.AddChild("Mark", {0, 0, 2 * InFront}, Euler(0, 180, 0))
                          .With(Model("things/bingo_mark").WithoutShadow())
                          .SetActive(false);
        // Appended in loop order, so the index in squareViews is the number in the square's name.
        view.squareViews.emplace_back(square);
    }
}

Object& AddNotice(Object& parent, std::string_view name, std::string_view key, std::string_view icon, Color color) {
    constexpr float Units = 100;
    auto& canvas = kit::WorldCanvas(parent, std::string(name), {0, 0, OverTheCard}, {0.26f, 0.08f}, Units);
    auto& pill = kit::Pill(canvas, "Pill", color).At(ui::Center);
    kit::Icon(pill, icon, 44, palette::Paper);
    kit::Label(pill, key, {40, ui::Typeface::Black, palette::Paper}).OneLine();
    kit::PopIn(pill);
    // Built in full and then hidden; the view gets the canvas object to show when the notice is
    // due.
    return canvas.GetObject().SetActive(false);
}

// The component sits on the board while its canvas starts hidden, so it stays active and can show
// the canvas itself.
BingoRewardDecalView& AddDecal(Object& board) {
    constexpr float Units = 100;
    auto& decal = board.Add<BingoRewardDecalView>();
    // Raised by 0.12 to clear the notices. They reach up to 0.04, and this canvas, 0.07 tall,
    // begins at 0.085, so a reward and a notice can show together.
    auto& canvas = kit::WorldCanvas(board, "Reward", {0, 0.12f, OverTheCard}, {0.22f, 0.07f}, Units);
    auto& pill = kit::Pill(canvas, "Pill", palette::Yellow).At(ui::Center);
    decal.coin = kit::Icon(pill, "monetization_on", 44, palette::Navy).GetObject();
    decal.scoreText = kit::Text(pill, "", {44, ui::Typeface::Black, palette::Navy}).OneLine();
    kit::PopIn(pill);
    decal.decal = canvas.GetObject().SetActive(false);
    return decal;
}

}  // namespace

Object& AddBingoBoard(Object& booth, Camera& eye) {
    auto& board = booth.AddChild("Bingo board").SetLocalPose(layout::BingoBoard.spot.ToPose());
    // Without bingo there is no card to show.
    board.Add<app_services::FeatureToggleFixtureEnabler>(app_services::FeatureTogglesIds::IsBingoEnabled);
    const ItemParts parts = AddItemParts(board, "things/bingo_board");
    // Fitted to the model's bounds, so another model needs no new numbers here.
    board.Add<BoxCollider>(parts.bounds.Size(), parts.bounds.Center());
    // Physics must not move the board: it keeps its spot until a hand or a script moves it.
    parts.body.SetKinematic(true);
    parts.respawnable.saveInitialPosition = true;
    MakeTappable(board, {.size = HeldSize, .spins = false});

    auto& view = board.Add<BingoView>();
    view.xrGrabInteractable = parts.grab;
    view.respawnable = parts.respawnable;
    // Parented to the model's anchor, so the card follows the board when it is held.
    view.container = Anchor(parts.visual, "Grid").AddChild("Card");
    AddCells(*view.container, view);
    view.scanFailedFeedback = AddNotice(board, "Missed", "round.bingo_missed", "close", palette::Red);
    view.bingoCompletedFeedback = AddNotice(board, "Bingo", "round.bingo", "emoji_events", palette::Green);
    view.rewardDecal = AddDecal(board);
    view.audio = {AddSound(board, "fx/bingo_positive"), AddSound(board, "fx/bingo_negative"),
                  AddSound(board, "fx/bingo_complete")};

    auto& sensor = board.Add<BingoSensorView>();
    sensor.xrGrabInteractable = parts.grab;
    sensor.viewpoint = eye.GetObject();
    // Needs the grab that AddItemParts put on the board, because the button and its row look it up
    // there.
    sensor.scanningButton = AddUseAction(board, "round.bingo_scan", "qr_code_scanner");
    auto& beam = Anchor(parts.visual, "Sensor").AddChild("Scanning").With(Model("things/wand/lamp").WithoutShadow());
    // The lamp model belongs to the wand too. The tint goes on this renderer's own material, so
    // the wand's lamp keeps its colour.
    Material& glow = *beam.Get<Renderer>()->OwnMaterial();
    glow.color = palette::Sky;
    glow.glow = 1;
    sensor.scanningArea = beam;
    view.bingoSensorView = sensor;
    // The same button as the sensor's, so it can be set here only after AddUseAction has run.
    view.scanButton = sensor.scanningButton;

    // A little right of the middle and smaller than most labels: seen from the luggage camera it stands clear of the
    // camera buttons, and from the dog camera clear of the screen's edge, in the longer languages too.
    constexpr float TowardsTheLuggage = 0.01f;
    constexpr float LabelHeight = 0.055f;
    auto& tip = AddTooltip<BingoFTUETooltipView>(board, "round.tip.bingo",
                                                 {TowardsTheLuggage, parts.bounds.max.y + 0.02f, 0}, LabelHeight);
    tip.grabInteractable = parts.grab;
    // Taken from the sensor, which therefore has to exist before the tooltip is wired.
    tip.onScan = sensor.OnScanStarted();
    return board;
}

}  // namespace velmora::scenes
