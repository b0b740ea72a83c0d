/*
 * Builds the wanted board of a booth: a root that carries the identification view and its photo
 * studio, and below it the board with its heading, a row of photo quads and what lets a hand take
 * it. Only the board starts inactive; the root stays as it is. AddWantedBoard wires these parts
 * into the view and hands back the same interactable that the view holds.
 */
#include "passengers/wanted_board/wanted_board.h"

#include "engine/physics/collider.h"
#include "items/api/respawnable.h"
#include "scenes/booth/layout.h"
#include "scenes/items/effects.h"
#include "scenes/kit/kit.h"
#include "scenes/passengers/pieces.h"
#include "scenes/player/touch_items.h"
#include "waves/builder/wave_configuration.h"

namespace velmora::scenes {
namespace {

using namespace passengers;

constexpr Vec2 BoardSize = layout::WantedBoard.size;
constexpr Vec2 PhotoSize{0.2f, 0.26f};

void AddHeading(Object& board) {
    auto& canvas = kit::WorldCanvas(board, "Poster", {}, BoardSize, 240);
    kit::Shape(canvas, palette::Navy, 14).Filling();
    auto& banner = kit::Shape(canvas, palette::Red, 10).Over({0, 0.72f}, {1, 1}, 6);
    kit::Label(banner, "passengers.wanted", {46, ui::Typeface::Black}).Filling();
}

Renderer& AddPhoto(Object& board, int index) {
    constexpr float Pitch = BoardSize.x / (waves::TotalFaceCriminals + 0.15f);
    // Centres the row on the board. Three faces would stand at -1, 0 and 1 pitches, and four at
    // -1.5, -0.5, 0.5 and 1.5; dividing by 2.f keeps that half, which integer division would drop.
    const Vec3 position{(float(index) - (waves::TotalFaceCriminals - 1) / 2.f) * Pitch, -0.06f, -0.004f};

    auto& photo = board.AddChild("Photo", position).Add<MeshRenderer>(Mesh::Quad(PhotoSize));
    photo.castsShadow = false;
    photo.OwnMaterial()->glow = 1;
    return photo;
}

}  // namespace

Interactable& AddWantedBoard(Object& booth, int slot) {
    auto& root = booth.AddChild("Wanted").SetLocalPose(layout::WantedBoard.spot.ToPose());
    auto& view = root.Add<VRFaceIdentificationView>();
    view.slot = slot;
    // The studio takes its proportions from the quad, 0.2 / 0.26 or about 0.77, so a new PhotoSize
    // doesn't stretch the faces.
    view.studio = AddPhotoStudio(root, FaceIdentificationConstants::HeightRender, PhotoSize.x / PhotoSize.y);
    view.studio->portrait.background = Color::Hex(0xD3EEFB);

    auto& board = root.AddChild("Wanted board").SetActive(false);
    AddHeading(board);
    for (int index = 0; index < waves::TotalFaceCriminals; ++index) view.quads.emplace_back(AddPhoto(board, index));
    board.Add<BoxCollider>(Vec3(BoardSize, 0.04f));

    view.board = board;
    view.grabInteractable = board.Add<GrabInteractable>();
    view.grabInteractable->keepsParent = true;
    view.respawnable = AddRespawnOnRelease(board);
    view.respawnable->saveInitialPosition = true;
    MakeTappable(board, {.size = 0.88f, .spins = false});
    return *view.grabInteractable;
}

}  // namespace velmora::scenes
