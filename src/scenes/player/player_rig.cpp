/*
 * Builds the player under one root object: a camera with its viewing places, two hands, a finger
 * for keys, and the on-screen controls. The camera and the touch input go into a CameraRotator,
 * from which both hands take them, so it has to be filled in first. The cinematic controller holds
 * the viewing places and their buttons in two lists matched by order. AddPlayerRig runs the steps
 * in the order their references need and returns the parts that the rest of a scene connects to.
 */
#include "scenes/player/player_rig.h"

#include "engine/audio/audio.h"
#include "engine/interaction/haptics.h"
#include "foundation/headset/vignette_controller.h"
#include "foundation/layers.h"
#include "items/grab/grab_components.h"
#include "mobile/actions/offer_to_dog.h"
#include "mobile/camera/camera_buttons.h"
#include "mobile/hands/attach_fixer.h"
#include "mobile/hands/key_finger.h"
#include "mobile/setup/platform_switches.h"
#include "mobile/verdict/passenger_inspection.h"
#include "scenes/booth/layout.h"
#include "scenes/kit/kit.h"
#include "scenes/player/touch_items.h"

namespace velmora::scenes {
namespace {

using Layer = foundation::LayerConstants;
namespace tags = foundation::tags;

// An exclusion mask: a finger can hit every layer but these three, so a newly added layer is
// reachable by default. The hands and the key finger share it.
constexpr LayerMask FingerLayers = ~MaskOf(Layer::RespawnLayer, Layer::SabotageArea, Layer::Photo);
/// Low and to the right, so that a held item leaves the passenger's face in view.
constexpr Vec3 HeldItemPlace{0.026f, -0.014f, 0.1f};
constexpr float LookSensitivity = 4;
constexpr float SwipeForce = 0.35f;
constexpr float TileWidth = 104;
// Height of the dog button from the bottom edge, which leaves the strip below it to the held
// item's buttons.
constexpr float AboveItemActions = 124;
constexpr float BelowForbiddenBoard = 44;

struct CameraButton {
    std::string_view key;
    std::string_view icon;
};

/// In the order of the nodes.
constexpr CameraButton CameraButtons[]{
    {"player.passenger", "person"}, {"player.luggage", "luggage"}, {"player.face", "face"},
    {"player.stamps", "approval"},  {"player.dog", "pets"},
};

// The camera starts with the pose and field of view of the first node, so the opening view is
// already that node's and needs no move to reach it.
Camera& AddCamera(Object& root) {
    const layout::CameraNode& first = layout::CameraNodes.front();
    auto& eye = root.AddChild("Main Camera").SetLocalPose(first.spot.ToPose());
    eye.Add<AudioListener>();
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = first.fieldOfView;
    camera.nearClip = layout::NearPlane;
    camera.farClip = layout::FarPlane;
    // Everything is drawn except the Photo layer, which the fingers' mask leaves out as well.
    camera.layers = ~MaskOf(Layer::Photo);
    // Holding a bomb narrows the view, and its explosion blacks it out.
    eye.Add<foundation::VignetteController>();
    return camera;
}

void AddCameraNodes(Object& root, Camera& camera, mobile::CinematicController& cinematics) {
    for (const layout::CameraNode& plan : layout::CameraNodes) {
        // The list's size before the append serves as the number, so the first place is "Camera
        // node 0" and each name agrees with the node's index.
        auto& place = root.AddChild(fmt::format("Camera node {}", cinematics.cameraNodes.size()));
        auto& node = place.SetLocalPose(plan.spot.ToPose()).Add<mobile::CameraNodePreview>();
        node.camera = camera;
        node.fieldOfView = plan.fieldOfView;
        node.cameraClampAngleInDegrees = plan.clampAngle;
        node.leftCameraTransitionId = plan.leftNeighbour;
        node.rightCameraTransitionId = plan.rightNeighbour;
        cinematics.cameraNodes.emplace_back(node);
    }
}

// Builds what both hands share; the callers add the tags and tools that set them apart. The
// rotator must already have its camera and input, since the hand copies those references from it
// now. The hand hangs from the root and not from the camera, so turning the view does not by
// itself carry it along.
template <class Interactor>
Interactor& AddHand(Object& root, std::string name, HandSide side, mobile::CameraRotator& rotator) {
    auto& object = root.AddChild(std::move(name), layout::Eye).AddTag(std::string(tags::Hand));
    object.Add<Haptics>();
    auto& hand = object.Add<Interactor>();
    hand.playerCamera = rotator.playerCamera;
    hand.mobileInput = rotator.mobileInput;
    hand.cameraRotator = rotator;
    hand.handInteractor = object.Add<Hand>(side);
    object.Add<items::HapticGrabber>().xrBaseController = hand.handInteractor;
    hand.handTransform = object;
    hand.interactableLayerMask = FingerLayers;
    // The rotator lists the hands in the order they are built: the primary first, then the
    // secondary.
    rotator.mobileInteractors.emplace_back(hand);
    return hand;
}

mobile::MobilePrimaryInteractor& AddPrimaryHand(Object& root, mobile::CameraRotator& rotator) {
    auto& hand = AddHand<mobile::MobilePrimaryInteractor>(root, "Primary hand", HandSide::Right, rotator);
    hand.interactableTags = {tags::Stamp, tags::Scanner};
    // Hangs from the root, so the height at which stamps move is measured from the booth's origin
    // and stays put when the camera turns.
    hand.stampYPosition = root.AddChild("Stamp plane", {0, layout::StampPlaneHeight, 0});

    auto& wand = hand.GetObject().Add<mobile::MobileScannerBehaviour>();
    wand.playerCamera = hand.playerCamera;
    wand.controller = hand.handTransform;
    wand.scannerInitialPosition = root.AddChild("Wand sweep").SetLocalPose(layout::WandSweep.ToPose());
    wand.trailPrefab = SwingTrail();
    // The link goes both ways: the wand behaviour took its camera and transform from the hand
    // above, and the hand now gets the behaviour.
    hand.mobileScannerBehaviour = wand;
    root.AddChild("Passenger scanner point", layout::PassengerChest).Add<mobile::PassengerScannerPoint>();
    return hand;
}

mobile::MobileSecondaryInteractor& AddSecondaryHand(Object& root, mobile::CameraRotator& rotator) {
    auto& hand = AddHand<mobile::MobileSecondaryInteractor>(root, "Secondary hand", HandSide::Left, rotator);
    hand.interactableTags = {tags::Item, tags::Button};
    hand.swipeForceFactor = SwipeForce;

    auto& fixer = root.Add<mobile::MobileInteractorAttachFixer>();
    fixer.leftInteractor = hand.handInteractor;
    // A child of the camera, unlike the hand itself, so a held item keeps its place on the screen
    // as the view moves. The fixer and the hand's own attach point must name the same transform.
    fixer.leftGrabTransform = hand.playerCamera->GetObject().AddChild("Held item", HeldItemPlace);
    hand.handInteractor->attachPoint = fixer.leftGrabTransform;
    return hand;
}

// Simpler than the hands made by AddHand: it has a Hand without a given side, no hand tag and no
// haptics, and it is not listed with the rotator. The object is returned so that the caller can
// hand it to the platform switch.
Object& AddKeyFinger(Object& root, Camera& camera, mobile::MobileInput& input) {
    auto& object = root.AddChild("Key finger");
    auto& keys = object.Add<mobile::KeyFinger>();
    keys.playerCamera = camera;
    keys.mobileInput = input;
    keys.finger = object.Add<Hand>();
    keys.interactableLayerMask = FingerLayers;
    return object;
}

// One pass fills two lists, the marks and the buttons, so that entry i of both belongs to entry i
// of CameraButtons and to camera node i. Entry 1, for example, is the luggage tile. Reordering the
// table without the nodes would send a button to the wrong view.
void AddCameraButtons(Object& parent, mobile::CinematicController& cinematics) {
    auto& column = kit::Column(parent, 10).At(ui::Left, kit::Margin).Named("Camera buttons");
    auto& view = column.GetObject().Add<mobile::CameraButtonsView>();
    for (const auto& [key, icon] : CameraButtons) {
        auto& button = kit::TileButton(column, key, icon).Wide(TileWidth);
        // A translucent frame laid over the whole tile, which marks it while the icon and label
        // stay readable.
        view.marks.emplace_back(
            kit::Shape(button, palette::Sky.WithAlpha(0.2f), 16).Bordered(3, palette::Sky).Filling().GetObject());
        cinematics.buttons.emplace_back(button);
    }
    // Must come after the loop: the button is taken by index from the list that the loop fills.
    column.GetObject().Add<mobile::UILuggageScannerButtonView>().button =
        cinematics.buttons[mobile::CameraNodes::Luggage];
}

void AddVerdictButtons(Object& parent, mobile::PassengerInspection& inspection) {
    // At the right edge of the screen's middle 16:9, which every camera frames alike: on wider screens the view
    // grows at its sides, and the bingo board by the luggage table comes into the desk view right of the buttons.
    constexpr float FromTheMiddle = ui::Canvas::ReferenceSize.x / 2 - kit::Margin;
    // The column is anchored to the screen's centre and pushed right by half the reference width
    // less the margin, so extra width on a wide screen leaves it where it is. The negative height
    // moves it 44 units below the middle.
    auto& column =
        kit::Column(parent, 2 * kit::Gap).At(ui::Center, FromTheMiddle, -BelowForbiddenBoard).Named("Verdict buttons");
    // Puts the column's right edge, not its centre, at that offset. With a centred pivot, half of
    // a 104-unit tile, 52 units, would stick out past it.
    column.GetRect().pivot = ui::Right;
    inspection.acceptButton = kit::TileButton(column, "common.approve", "check", kit::Approve).Wide(TileWidth);
    inspection.rejectButton = kit::TileButton(column, "common.deny", "close", kit::Deny).Wide(TileWidth);
}

// The component sits on the wave controls themselves, so it is switched off together with them.
void AddDogButton(Object& parent, mobile::MobileSecondaryInteractor& hand) {
    auto& offer = parent.Add<mobile::OfferToDogButton>();
    offer.interactor = hand;
    offer.button =
        kit::Button(parent, "player.sniff", "pets", kit::Dark).At(ui::BottomRight, -kit::Margin, AboveItemActions);
}

}  // namespace

PlayerRig AddPlayerRig(Object& scene, Vec3 boothOrigin) {
    const BuildScope scope;
    foundation::ConfigurePhysicsLayers();
    auto& root = scene.AddChild(std::string(foundation::PlayerRigName), boothOrigin).AddTag(std::string(tags::Player));
    auto& camera = AddCamera(root);
    auto& input = root.Add<mobile::MobileInput>();

    // Made before the rotator, because AddCameraNodes needs it; its own link to the rotator is
    // filled in a few steps later.
    auto& cinematics = root.Add<mobile::GameplayCinematicController>();
    cinematics.mobileInput = input;
    AddCameraNodes(root, camera, cinematics);

    auto& rotator = root.Add<mobile::CameraRotator>();
    rotator.playerCamera = camera;
    rotator.mobileInput = input;
    rotator.rotationSensitivity = LookSensitivity;
    cinematics.cameraRotator = rotator;
    auto& primaryHand = AddPrimaryHand(root, rotator);
    auto& secondaryHand = AddSecondaryHand(root, rotator);
    // A headset's hands press a held device's keys themselves.
    root.Add<mobile::ObjectDestroyerByPlatform>().mobileObjects = {AddKeyFinger(root, camera, input)};

    auto& screen = kit::Screen(root, "Player controls");
    // A headset player looks about and reaches for things himself.
    root.Add<mobile::ObjectSwitcherByPlatform>().mobileObjects = {screen.GetObject()};
    // One group for the camera, verdict and dog buttons, so the cinematic controller can show or
    // hide them together through its container reference while the rest of the screen stays.
    auto& waveControls = kit::Group(screen, "Wave controls").Filling().GetObject();
    cinematics.buttonsContainer = waveControls;
    AddCameraButtons(waveControls, cinematics);
    // The inspection component goes on the root and only its buttons into the group, so hiding the
    // group does not switch the component off.
    AddVerdictButtons(waveControls, root.Add<mobile::PassengerInspection>());
    AddDogButton(waveControls, secondaryHand);

    // Filled by position, so this order must follow the order of the fields in PlayerRig.
    return {root, camera, input, primaryHand, secondaryHand, cinematics, screen, waveControls};
}

}  // namespace velmora::scenes
