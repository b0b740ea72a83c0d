#include "scenes/play/match_wardrobe.h"

#include "engine/render/camera.h"
#include "multiplayer/lobby/match_widgets.h"
#include "scenes/booth/layout.h"
#include "scenes/kit/kit.h"
#include "scenes/lobby/lobby_parts.h"
#include "scenes/places/lounge.h"
#include "scenes/places/props.h"
#include "scenes/shop/shop_parts.h"

namespace velmora::scenes {
namespace {

/// From the officer's feet to the mirror, which his eye then sees whole with the avatar before it.
constexpr layout::Spot MirrorAhead{{0, 0, 4.3f}};
/// Its ceiling is just under the hall's floor.
constexpr float RoomHeight = 3.85f;
/// In metres: as far as the room's corners.
constexpr float WardrobeDepth = 7;

}  // namespace

void AddMatchWardrobe(Object& scene, const PlayerRig& rig, ui::Layout& corner,
                      multiplayer::RepositionOnConfirmPosition& seat) {
    auto& place = scene.AddChild("Wardrobe place");
    auto& wardrobe = place.AddChild("Wardrobe");
    AddBackdrop(wardrobe, "places/fitting_room", MirrorAhead);
    AddWardrobeFittings(AddWardrobeCorner(wardrobe, MirrorAhead));
    auto& fittingSpot = place.AddChild("Fitting spot");
    // An eye of its own, where the desk's stands: the officer's may be on a camera node far from his feet.
    const layout::CameraNode& desk = layout::CameraNodes.front();
    auto& eye = fittingSpot.AddChild("Fitting room eye").SetLocalPose(desk.spot.ToPose()).Add<Camera>();
    eye.fieldOfView = desk.fieldOfView;
    eye.layers = rig.camera.layers;
    eye.background = rig.camera.background;
    eye.postProcessing = rig.camera.postProcessing;
    eye.depth = rig.camera.depth;
    eye.SetEnabled(false);
    wardrobe.SetActive(false);
    auto& under = place.Add<multiplayer::ReplaceWardrobe>();
    under.wardrobe = wardrobe;
    under.depth = -RoomHeight;

    auto& screen = kit::Screen(scene, "MatchWardrobe");
    screen.GetObject().SetActive(false);
    // The shelves, or the avatars over the left ones: a button on each goes to the other.
    auto& shelves = kit::Group(screen, "Shelves").Filling();
    auto& avatars = kit::Group(screen, "Avatar choice").Filling();
    avatars.GetObject().SetActive(false);
    AddAvatarChoice(avatars);
    auto& toAvatars =
        kit::Button(shelves, "match.avatars", "face").At(ui::BottomLeft, kit::Margin, kit::Margin).Named("To avatars");
    auto& toShelves = kit::Button(avatars, "shop.shelves", "grid_view")
                          .At(ui::BottomLeft, kit::Margin, kit::Margin)
                          .Named("To shelves");
    const Ref<Object> shelvesShown = shelves.GetObject(), avatarsShown = avatars.GetObject();
    toAvatars.OnClick().Subscribe(toAvatars, [shelvesShown, avatarsShown] {
        shelvesShown->SetActive(false);
        avatarsShown->SetActive(true);
    });
    toShelves.OnClick().Subscribe(toShelves, [shelvesShown, avatarsShown] {
        avatarsShown->SetActive(false);
        shelvesShown->SetActive(true);
    });
    // Things on the shelves are bought with coins here as in the lobby.
    AddCoinCounter(screen).At(ui::TopLeft, kit::Margin, -kit::Margin);
    AddNoEnoughCoinsPopup(scene);
    auto& back = kit::MainButton(screen, "match.to_desk", "arrow_back")
                     .At(ui::BottomRight, -kit::Margin, kit::Margin)
                     .Named("Back to desk");

    auto& opener = kit::IconButton(corner, "checkroom").Named("Match wardrobe");
    auto& down = opener.GetObject().Add<multiplayer::TransferPositionWardrobeMultiplayerView>();
    down.player = seat;
    down.wardrobe = wardrobe;
    down.playerCamera = eye;
    down.button = opener;
    down.actorTransform = rig.root;
    down.destinyPositionTransform = fittingSpot;
    down.destiny = "view_match_wardrobe";
    down.source = "Match";
    down.wardrobeFarClip = WardrobeDepth;

    auto& up = back.GetObject().Add<multiplayer::TransferBackPositionMultiplayerView>();
    up.player = seat;
    up.wardrobe = wardrobe;
    up.playerCamera = rig.camera;
    up.button = back;
    up.actorTransform = rig.root;
    up.destiny = "view_match_desk";
    up.source = "MatchWardrobe";

    // The desk's buttons stay at the desk.
    const Ref<Object> wardrobeScreen = screen.GetObject(), deskScreen = rig.screen.GetObject();
    const Ref<Camera> fittingEye = eye, deskEye = rig.camera;
    down.OnClick().Subscribe(down, [wardrobeScreen, deskScreen, fittingEye, deskEye] {
        wardrobeScreen->SetActive(true);
        deskScreen->SetActive(false);
        deskEye->SetEnabled(false);
        fittingEye->SetEnabled(true);
    });
    up.OnClick().Subscribe(up, [wardrobeScreen, deskScreen, fittingEye, deskEye] {
        wardrobeScreen->SetActive(false);
        deskScreen->SetActive(true);
        fittingEye->SetEnabled(false);
        deskEye->SetEnabled(true);
    });
}

}  // namespace velmora::scenes
