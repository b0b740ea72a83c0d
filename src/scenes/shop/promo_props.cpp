#include "scenes/shop/promo_props.h"

#include "commerce/cross_promo/cross_promo_props.h"
#include "engine/physics/joint.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "foundation/audio/sounds.h"
#include "foundation/layers.h"
#include "items/grab/grab_components.h"
#include "mobile/widgets/layout_pieces.h"
#include "scenes/booth/layout.h"
#include "scenes/items/effects.h"
#include "scenes/items/item_parts.h"
#include "scenes/kit/kit.h"
#include "scenes/player/item_actions.h"
#include "scenes/player/touch_items.h"

namespace velmora::scenes {
namespace {

using namespace commerce;

constexpr layout::Spot GloveSpot{{-0.86f, layout::DeskTop, 0.78f}, 160};
constexpr layout::Spot BatSpot{{0.82f, layout::DeskTop + 0.03f, 0.74f}, -100, 90};

/// The models have no texture coordinates, so each look is one colour over the model's own.
std::shared_ptr<Texture> Look(Color color) { return std::make_shared<Texture>(Image(1, 1, color)); }
const Color LockedTint = Color::Hex(0x8A94A6);
const Color UnlockedTint = Color::Hex(0xFFFFFF);

struct PropPopups {
    Ref<Object> promo;
    Ref<Object> unlocking;
    Ref<ui::Button> visit;
};

PropPopups AddPropPopups(Object& scene, const std::string& name, const char* key) {
    const auto promo = kit::Popup(scene, name + "Promo", key, 520, kit::order::Popup);
    kit::Badge(promo.panel, "sports_esports", palette::Sky, 88);
    kit::Label(promo.panel, std::string(key) + "_text");
    auto& visit = kit::MainButton(promo.panel, "shop.visit", "open_in_new").Named("Visit " + name);
    const auto unlocking = kit::Popup(scene, name + "Unlocking", "shop.unlocking", 480, kit::order::Popup);
    kit::Badge(unlocking.panel, "hourglass_top", palette::Yellow, 88);
    kit::Label(unlocking.panel, "shop.unlocking_text");
    // Letting go of the prop closes them too.
    for (const auto& popup : {promo, unlocking}) {
        auto& close = popup.root.Add<mobile::CloseButton>();
        close.container = popup.root;
        close.button = kit::CloseButton(popup.panel).Named(name + " close");
    }
    return {promo.root, unlocking.root, visit};
}

void FitProp(CrossPromoProp& prop, const ItemParts& parts, const PropPopups& popups) {
    prop.grabInteractable = parts.grab;
    prop.crossPromoPopup = popups.promo;
    prop.reviewingPopup = popups.unlocking;
    prop.buttons = {popups.visit};
    prop.lockedTexture = Look(LockedTint);
    prop.unlockedTexture = Look(UnlockedTint);
}

/// In metres: past the face of a passenger at the desk, who stands about 1.9 m from the held glove.
constexpr float FistReach = 2.2f;

/// The fist flies on its spring as far as a passenger at the desk, and back.
RigidBody& AddFist(const ItemParts& parts) {
    constexpr float Kilograms = 0.4f;
    constexpr float Stiffness = 4;
    constexpr float Damping = 0.2f;

    auto& fist = parts.visual.Find("Glove")->With(Model("things/gauntlet/glove"));
    // Glasses, a nose, a beard or a balloon stand in front of the face: the fist goes through them to the one who
    // wears them, who would otherwise be shielded, since a punch lands only once.
    fist.Add<SphereCollider>(0.08f, Vec3(0, 0, 0.1f)).excludedLayers = MaskOf(foundation::LayerConstants::WearableItem);
    fist.AddTag(std::string(TuskarooGauntlet::PhysicsTag));
    auto& body = fist.Add<RigidBody>(Kilograms);
    body.useGravity = false;
    body.continuous = true;
    auto& spring = fist.Add<Joint>(body, parts.body);
    spring.slide = {.min = Vec3(0), .max = {0, 0, FistReach}};
    spring.springStiffness = Stiffness;
    spring.springDamping = Damping;

    auto& coil = parts.visual.Find("Spring")->With(Model("things/gauntlet/spring"));
    coil.Add<GloveSpringView>().glove = fist;
    return body;
}

constexpr Color UnlockedBatGlow{0.16f, 0.16f, 0.16f, 1};

/// Left hanging in the air behind the tip for a moment after each strike.
ParticleSettings BatTrail() {
    return {.rate = 120,
            .loops = true,
            .radius = 0.03f,
            .speed = 0,
            .lifetime = 0.5f,
            .shape = SpriteShape::Glow,
            .size = 0.18f,
            .endSize = 0.3f,
            .colors = {palette::Yellow, palette::Sky},
            .fade = 0.6f};
}

}  // namespace

Interactable& AddTuskarooGlove(Object& scene, Object& booth) {
    auto& object = booth.AddChild("Tuskaroo glove").SetLocalPose(GloveSpot.ToPose());
    const ItemParts parts = AddItemParts(object, "things/gauntlet/base");
    object.Add<BoxCollider>(parts.bounds.Size(), parts.bounds.Center());
    parts.respawnable.saveInitialPosition = true;
    parts.body.SetKinematic(true);
    RigidBody& fist = AddFist(parts);

    auto& glove = object.Add<TuskarooGauntlet>();
    FitProp(glove, parts, AddPropPopups(scene, "Tuskaroo", "shop.promo_tuskaroo"));
    // The fist is the glove; the base is only its handle.
    glove.skinnedMeshRenderer = fist.GetObject().GetInChildren<Renderer>(Inactive::Include);
    glove.gauntlet = fist;
    glove.baseTransform = parts.visual;
    // 10 m/s off the glove; the spring leaves it some 6 m/s at the face of a passenger at the desk.
    glove.punchForce = 4;
    glove.punchAudio = foundation::AddSound(object, "fx/glove_punch");
    glove.colliders = {fist.GetObject().Get<Collider>()};
    auto& leash = object.Add<GloveJointController>();
    leash.anchor = parts.visual.AddChild("Fist at rest", fist.GetObject().LocalPosition());
    leash.glove = fist;
    leash.maxDistance = FistReach + 0.3f;

    parts.HoldLikeAGun();
    // It points where it punches.
    MakeTappable(object, {.spins = false});
    AddUseAction(object, "shop.punch", "sports_mma", Aim::AtPassenger);
    return parts.grab;
}

Interactable& AddMirrowackBat(Object& scene, Object& booth) {
    // In metres along the bat, from its grip: the barrel, which is what strikes.
    constexpr float BarrelFrom = 0.2f;
    constexpr float BarrelReach = 0.09f;

    auto& object = booth.AddChild("Mirrowack bat").SetLocalPose(BatSpot.ToPose());
    const ItemParts parts = AddItemParts(object, "things/bat");
    object.Add<BoxCollider>(parts.bounds.Size(), parts.bounds.Center());
    parts.respawnable.saveInitialPosition = true;
    parts.body.SetKinematic(true);

    auto& bat = object.Add<MirrowackBat>();
    FitProp(bat, parts, AddPropPopups(scene, "Mirrowack", "shop.promo_mirrowack"));
    bat.meshRenderer = parts.visual.GetInChildren<Renderer>(Inactive::Include);
    bat.weaponBase = parts.visual.Find("Tip");
    const float end = parts.bounds.max.y;
    bat.hitCollider =
        object.Add<CapsuleCollider>(BarrelReach, end - BarrelFrom, Vec3(0, (BarrelFrom + end) / 2, 0)).AsTrigger();
    bat.colliders = {bat.hitCollider};
    for (int hardness = 1; hardness <= 4; ++hardness) {
        bat.hitAudios.push_back(foundation::AddSound(object, fmt::format("fx/bat_hit_{}", hardness)));
    }
    bat.swingAudio = foundation::AddSound(object, "fx/bat_swing");
    bat.hitVFX = AddParticles(object, Sparkles(palette::Yellow, 12));
    bat.hapticGrabbable = object.Get<items::HapticGrabbable>();
    // It plays from the start, and a strike switches its emission on for a while.
    bat.ghostingVFX = bat.weaponBase->AddChild("Trail").Add<ParticleSystem>(BatTrail());
    bat.ghostingVFX->emissionEnabled = false;
    // Unlocked, it glows a little; locked, not at all.
    bat.meshRenderer->OwnMaterial()->emission = UnlockedBatGlow;

    MakeTappable(object);
    // Along its own +Y, it stands upright for the swing as it is.
    AddSwingAction(object);
    return parts.grab;
}

}  // namespace velmora::scenes
