/*
 * Builds the passports and the spawner that issues them. AddPassports loads the name generator
 * once, and the template's builder shares it with every passport it makes. BuildPassport puts the
 * model on first, because the pages, the hover and the grip look up its nodes or renderer
 * afterwards. The portrait studio is made here too, in the proportions of the photo on the page.
 */
#include "engine/interaction/grab_interactable.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/model.h"
#include "foundation/audio/sounds.h"
#include "foundation/layers.h"
#include "items/api/respawnable.h"
#include "passengers/body/small_components.h"
#include "passengers/passport/passport_spawner.h"
#include "scenes/booth/layout.h"
#include "scenes/items/effects.h"
#include "scenes/kit/kit.h"
#include "scenes/passengers/pieces.h"
#include "scenes/player/touch_items.h"

namespace velmora::scenes {
namespace {

using namespace passengers;
using Names = std::shared_ptr<const PassengerIdentificationGenerator>;

// Sets both the canvas on the page and the studio's aspect. The picture's 120 by 140 repeats the
// same proportion, so change them together or the portrait no longer fits.
constexpr Vec2 PhotoSize{0.12f, 0.14f};
constexpr Vec2 NameSize{0.16f, 0.06f};
constexpr float Thickness = 0.012f;

// Both marks start hidden under one turned parent. The name chooses the model as well: "denied"
// loads things/mark/denied.
PassportView::StampDecal AddDecal(Object& passport, Vec3 position, float yaw) {
    auto& place = passport.AddChild("Mark", position, Euler(0, yaw, 0));
    const auto addMark = [&](const std::string& name) -> Object& {
        return place.AddChild(name).With(Model("things/mark/" + name).WithoutShadow()).SetActive(false);
    };
    return {place, addMark("approved"), addMark("denied")};
}

void AddPages(PassportView& view) {
    Object& passport = view.GetObject();
    view.picture =
        kit::Picture(kit::WorldCanvas(*passport.Find("Photo"), "Portrait", {}, PhotoSize, 140), {120, 140}, 0);

    auto& lines = kit::Column(kit::WorldCanvas(*passport.Find("Name"), "Details", {}, NameSize, 60), 0).Filling();
    // The two lines take 30 and 20, which is 50 of the canvas's 60, with no gap between them.
    view.nameText = kit::Name(lines, {21, ui::Typeface::Black, palette::Navy}).Tall(30);
    view.passportNumberText = kit::Name(lines, {17, ui::Typeface::Bold, palette::Slate}).Tall(20);

    // The left one lies a little higher, over the corner of the photo.
    const Vec3 rightPage = passport.ToLocal(passport.Find("Stamp")->Position());
    view.rightStampDecal = AddDecal(passport, rightPage, -12);
    // Mirrors the right mark across the spine, then shifts it: a stamp at x 0.08 puts the left one
    // at -0.065. The depth is fixed at -0.03 and does not follow the Stamp node.
    view.leftStampDecal = AddDecal(passport, {-rightPage.x + 0.015f, rightPage.y + 0.001f, -0.03f}, 9);
}

void AddHover(Interactable& grip) {
    auto& hover = grip.GetObject().Add<AnimatedHover>();
    // The glow needs a renderer on the grip's own object, not on a child.
    hover.target = grip.GetObject().Get<Renderer>();
    hover.duration = 5;
    grip.OnHoverEntered().Subscribe(hover, [&hover] { hover.Select(); });
    grip.OnHoverExited().Subscribe(hover, [&hover] { hover.Deselect(); });
}

void BuildPassport(Object& passport, const Names& names) {
    passport.SetLayer(foundation::LayerConstants::Passport).With(Model("things/passport"));
    // Kinematic, so gravity and knocks do not move it.
    passport.Add<RigidBody>().SetKinematic(true);
    // Raised by half its thickness, the box spans 0 to 0.012 and the passport's origin lies on its
    // underside.
    passport.Add<BoxCollider>(Vec3(layout::PassportSize.x, Thickness, layout::PassportSize.y),
                              Vec3(0, Thickness / 2, 0));
    foundation::AddSound(passport, "fx/passport_drop", {.playOnAwake = true});

    auto& view = passport.Add<PassportView>();
    view.passengerIdentificationGenerator = names;
    // Stamps reach the passport through this area, so it is given the view made just above.
    passport.Add<StampAreaView>().passportView = view;
    AddPages(view);

    auto& grab = passport.Add<GrabInteractable>();
    grab.attachPoint = passport.Find("Photo");
    grab.keepsParent = true;
    AddHover(grab);
    AddRespawnOnRelease(passport).saveInitialPosition = true;
    MakeTappable(passport, {.size = 0.66f, .spins = false});
    AddPassportReplicaSpawner(passport);
}

}  // namespace

PassportSpawner& AddPassports(Object& booth, int slot) {
    constexpr int PhotoPixels = 256;
    const Names names = PassengerIdentificationGenerator::Load("passengers/names.json");

    auto& root = booth.AddChild("Passports").SetLocalPose(layout::Passport.ToPose());
    auto& spawner = root.Add<PassportSpawner>();
    spawner.slot = slot;
    spawner.passportContainer = root;
    // The builder holds its own share of the generator, which therefore outlives this call for as
    // long as the template is kept.
    spawner.passportTemplate = {"Passport", [names](Object& passport) { BuildPassport(passport, names); }};
    spawner.studio = AddPhotoStudio(root, PhotoPixels, PhotoSize.x / PhotoSize.y);
    return spawner;
}

}  // namespace velmora::scenes
