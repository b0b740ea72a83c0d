/*
 * Assembles the officer's stamps, wand, taser and premium sprays on objects that the caller has
 * already placed. Each builder adds the model, colliders and body, then the view component, and
 * hands that view references to the parts it works with; the order matters where a later step
 * looks up a component that an earlier one added. The three sprays share one template and differ
 * in their PremiumTool, which holds model, jet and sound. RegisterToolTemplates makes the taser
 * and the sprays available by name, while stamps and wand are built by direct call.
 */
#include "scenes/items/hand_tools.h"

#include "engine/render/model.h"
#include "foundation/audio/sounds.h"
#include "foundation/layers.h"
#include "foundation/palette.h"
#include "items/premium/premium_replica.h"
#include "passengers/body/ragdoll_hits.h"
#include "scenes/booth/layout.h"
#include "scenes/items/effects.h"
#include "scenes/items/spray_parts.h"
#include "scenes/items/tool_replicas.h"
#include "scenes/player/item_actions.h"
#include "scenes/player/touch_items.h"

namespace velmora::scenes {
namespace {

using namespace items;
using foundation::AddSound;
using foundation::LayerConstants;
namespace tags = foundation::tags;

/// Heavy enough for a quick swing to knock a passenger down.
constexpr float WandMass = 0.8f;
// Used both for the dart's body and for the taser's spawn force, so a change of mass keeps the two
// in step.
constexpr float DartMass = 0.05f;
/// In metres a second.
constexpr float DartSpeed = 9;

/// It stands on the stamp's far side, which is the one that meets the passenger, and faces the officer.
ObjectTemplate Mark(std::string model) {
    return {"Stamp mark", [model](Object& mark) {
                mark.AddChild("Ink", {0, 0.09f, 0})
                    .SetLocalScale(1.5f)
                    .With(Model(model).WithoutShadow())
                    .Rotate({0, 180, 0});
            }};
}

// `side` is -1 or 1 and sets the cable 6 mm to the left or right of the dart's middle.
LineRenderer& AddCable(Object& dart, float side) {
    auto& cable = dart.AddChild("Cable", {side * 0.006f, -0.09f, 0}).Add<LineRenderer>();
    cable.SetWidth(0.004f);
    cable.SetColor(palette::Navy);
    return cable;
}

void BuildDart(Object& dart) {
    // This turn of -90 degrees and the 90 degrees of the bore in BuildTaser cancel out, so a dart
    // that takes the bore's pose has its model in line with the muzzle. Change them together.
    dart.AddChild("Visual", {}, Euler(-90, 0, 0)).With(Model("things/dart"));
    dart.Add<SphereCollider>(0.015f).AsTrigger();
    // At 9 m/s a dart covers 15 cm in a sixtieth of a second, ten times the radius of its
    // collider, so checks made only at the end of each step could miss a thin target.
    dart.Add<RigidBody>(DartMass).continuous = true;

    auto& projectile = dart.Add<TaserProjectile>();
    projectile.lineRenderer1 = AddCable(dart, -1);
    projectile.lineRenderer2 = AddCable(dart, 1);

    // Inactive from the start, because the arcs loop and the sound plays on awake: both wait until
    // the object is switched on through the projectile's `particles`.
    auto& sparks = dart.AddChild("Sparks").SetActive(false);
    sparks.Add<ParticleSystem>(TaserArcs());
    AddSound(sparks, "fx/taser_shock", {.playOnAwake = true});
    projectile.particles = sparks;
}

// Shared by the taser and the sprays. The collider is a box around the model's bounds, so its fit
// follows the model without further numbers.
ItemParts AddToolParts(Object& tool, const std::string& model) {
    const ItemParts parts = AddItemParts(tool, model);
    tool.Add<BoxCollider>(parts.bounds.Size(), parts.bounds.Center());
    parts.respawnable.saveInitialPosition = true;
    return parts;
}

// `Spray` is the component that does the spraying. It has to be added and fitted before the
// SprayItemController is looked up, since that result is dereferenced unchecked. `kind.jet()`
// makes fresh settings for each tool, so changing one tool's jet leaves the others alone.
template <class Spray>
PremiumItemView& BuildPremiumSpray(Object& tool, const PremiumTool& kind) {
    const ItemParts parts = AddToolParts(tool, kind.model);
    // It goes back upright on its shelf.
    parts.body.freezeRotation = true;
    auto& spray = tool.Add<Spray>();
    FitSpray(parts, spray, kind.jet(), kind.sound);
    auto& holder = tool.Add<PremiumItemView>();
    holder.interactable = parts.grab;
    holder.rb = parts.body;

    // The others see it from its first grab in a match, spraying when it sprays.
    auto& controller = *tool.Get<SprayItemController>();
    auto& spawner = tool.Add<PremiumItemReplicaSpawner>();
    // For the flamethrower this is "replicas/tools/flamethrower". It has to equal the name under
    // which the networked template is registered.
    spawner.replica = kind.ReplicaKey();
    spawner.visual = parts.visual;
    spawner.itemController = controller;
    return holder;
}

}  // namespace

// The lamp gets a material of its own before it is coloured; otherwise the taser's green and red
// lamps, which use the same model, would recolour each other.
Object& AddLamp(Object& parent, Color color, float size) {
    auto& lamp = parent.AddChild("Lamp light").SetLocalScale(size).With(Model("things/wand/lamp").WithoutShadow());
    Material& material = *lamp.Get<Renderer>()->OwnMaterial();
    material.color = color;
    material.glow = 1;
    return lamp;
}

// At 1.5 times the size, the red lamp encloses the green one that BuildWand puts on the same
// anchor, so the green need not be switched off. With four rings a second, each living half a
// second, about two are in the air at once.
Object& AddWandAlert(Object& lampAnchor) {
    auto& alert = AddLamp(lampAnchor, palette::Red, 1.5f).SetActive(false);
    alert.Add<ParticleSystem>(ParticleSettings{.burst = 1,
                                               .rate = 4,
                                               .loops = true,
                                               .speed = 0,
                                               .lifetime = 0.5f,
                                               .shape = SpriteShape::Ring,
                                               .size = 0.08f,
                                               .endSize = 5,
                                               .colors = {palette::Red},
                                               .fade = 0.6f,
                                               .followsObject = true});
    return alert;
}

StampView& BuildStamp(Object& stamp, passengers::StampType type) {
    const bool approves = type == passengers::StampType::Approve;
    stamp.AddTag(std::string(tags::Stamp)).With(Model(approves ? "things/stamp/approve" : "things/stamp/deny"));
    stamp.Add<RigidBody>(0.2f).SetKinematic(true).continuous = true;

    auto& view = stamp.Add<StampView>();
    view.stampType = type;
    view.passengerApprovedDecal = Mark("things/mark/approved");
    view.passengerRejectedDecal = Mark("things/mark/denied");
    // The solid box is raised by half its height, so it stands on the stamp's origin. The trigger
    // below it is centred at 0.02 and 0.14 tall, so it reaches from -0.05, under the origin, up to
    // 0.09.
    view.stampColliders = {stamp.Add<BoxCollider>(layout::StampSize, Vec3(0, layout::StampSize.y / 2, 0))};
    // From the desk under a gliding stamp to half way up it.
    view.singleColliderRef = stamp.Add<BoxCollider>(Vec3(0.04f, 0.14f, 0.11f), Vec3(0, 0.02f, 0)).AsTrigger();
    view.grabInteractable = stamp.Add<GrabInteractable>();
    view.stampAudioResource = AddSound(stamp, "fx/stamp");
    view.stampExtraAudioResource = AddSound(stamp, approves ? "fx/stamp_approved" : "fx/stamp_denied");

    // Has to come after the GrabInteractable is added above, because it looks that component up.
    AddRespawnOnRelease(stamp).saveInitialPosition = true;
    PlayOn(stamp, view.grabInteractable->OnSelectEntered().AsUnit(), "fx/grab");
    return view;
}

// The wand carries two colliders: the box gives it a solid shape for blows, and the sphere trigger
// is the one handed to the view. Unlike the stamps it does not use AddRespawnOnRelease; letting go
// is wired through a Droppable instead. The model must contain a "Lamp" node, which is
// dereferenced without a check.
ScannerView& BuildWand(Object& wand) {
    wand.SetLayer(LayerConstants::Scanner).AddTag(std::string(tags::Scanner)).With(Model("things/wand"));
    const Bounds bounds = LoadModel("things/wand")->bounds;
    wand.Add<BoxCollider>(bounds.Size(), bounds.Center());
    auto& body = wand.Add<RigidBody>(WandMass).SetKinematic(true);

    auto& view = wand.Add<ScannerView>();
    view.collider = wand.Add<SphereCollider>(0.07f).AsTrigger();
    view.grabInteractable = wand.Add<GrabInteractable>();
    AddLamp(*wand.Find("Lamp"), palette::Green, 1);
    view.alert = AddWandAlert(*wand.Find("Lamp"));
    view.alertAudioResource = AddSound(wand, "fx/wand_alert");
    view.dropable = wand.Add<Droppable>();
    view.dropable->grabInteractable = view.grabInteractable;
    view.respawnable = wand.Add<Respawnable>();
    view.respawnable->saveInitialPosition = true;
    // View and Respawnable share one poofable, so both act on the same appearing and vanishing.
    view.respawnable->poofable = view.poofable = AddPoof(wand);

    auto& blows = wand.Add<passengers::PlaySoundOnHitPassenger>();
    blows.rigidbody = body;
    blows.hitEffectPrefab = HitStars();
    blows.softAudioResource = AddSound(wand, "fx/hit_soft");
    // Medium and hard blows share one sound; only the soft one differs.
    blows.medAudioResource = blows.hardAudioResource = AddSound(wand, "fx/bonk");
    PlayOn(wand, view.grabInteractable->OnSelectEntered().AsUnit(), "fx/wand_on");
    // It hums for as long as it is in a hand.
    auto& hum = AddSound(wand, "fx/wand_hum");
    view.grabInteractable->OnSelectEntered().Subscribe(hum, [&hum] { hum.Reproduce(); });
    view.grabInteractable->OnSelectExited().Subscribe(hum, [&hum] { hum.Stop(); });
    return view;
}

// Turns a single burst of sparkles into a steady crackle: 60 a second, looped, spread over a
// radius of 0.25. The added yellow joins the sky and paper colours that Sparkles sets.
ParticleSettings TaserArcs() {
    ParticleSettings arcs = Sparkles(palette::Sky);
    arcs.rate = 60;
    arcs.loops = true;
    arcs.radius = 0.25f;
    arcs.colors.push_back(palette::Yellow);
    return arcs;
}

Taser& BuildTaser(Object& object) {
    const ItemParts parts = AddToolParts(object, "things/taser");
    parts.body.SetKinematic(true);
    Object& muzzle = parts.Muzzle();

    auto& taser = object.Add<Taser>();
    taser.projectilePrefab = {"Taser dart", BuildDart};
    taser.spawnReference = muzzle.AddChild("Bore", {}, Euler(90, 0, 0));
    // Mass times speed: 0.05 × 9 = 0.45.
    taser.spawnForce = DartMass * DartSpeed;
    // Prongs and cables are both numbered from left to right: prong 1 is at -0.015 here and cable
    // 1 at -0.006 on the dart. Joined by number, they do not cross.
    taser.muzzleReference1 = muzzle.AddChild("Left prong", {-0.015f, 0, 0});
    taser.muzzleReference2 = muzzle.AddChild("Right prong", {0.015f, 0, 0});
    taser.grabInteractable = parts.grab;
    taser.shootParticles = AddParticles(muzzle, Sparkles(palette::Sky, 8));
    auto& lamps = parts.visual.AddChild("Charge");
    // Set in world space, 22.5 cm behind the muzzle along its axis, since the lamps hang on the
    // visual and not on the muzzle. Both lamps sit at this one point, so their colours can be told
    // apart only while one of them is off.
    lamps.SetPosition(muzzle.Position() - muzzle.Forward() * 0.225f);
    taser.greenLight = AddLamp(lamps, palette::Green, 1);
    taser.redLight = AddLamp(lamps, palette::Red, 1);
    // Only a true value counts as a shot; the change back to false stays silent.
    PlayOn(object, taser.Activated().WhereTrue().AsUnit(), "fx/taser_shot");
    PlayOn(object, taser.OnReloaded(), "fx/taser_reload");

    parts.HoldLikeAGun();
    MakeTappable(object);
    AddTaserAction(object);
    return taser;
}

// As with the other two kinds, the record is built on the first call and shared from then on, so
// the tool and its copy read the same data. The jet is a function, so its settings and colours are
// made anew at each use.
const PremiumTool& PremiumTool::Flamethrower() {
    static const PremiumTool tool{"flamethrower", "things/flamethrower", [] { return FlameJet(0.4f); },
                                  "fx/flame_loop"};
    return tool;
}

const PremiumTool& PremiumTool::PepperSpray() {
    static const PremiumTool tool{"pepper_spray", "things/pepper_spray",
                                  [] { return Jet({PaletteColor("orange"), palette::Red}, 3.5f, 0.13f); },
                                  "fx/pepper_loop"};
    return tool;
}

const PremiumTool& PremiumTool::VoodooSpray() {
    static const PremiumTool tool{
        "voodoo_spray", "things/voodoo_spray",
        [] {
            auto spell = Jet({PaletteColor("purple"), PaletteColor("lime"), PaletteColor("lilac")}, 3, 0.26f);
            spell.shape = SpriteShape::Star;
            spell.spin = {-300, 300};
            return spell;
        },
        "fx/voodoo_loop"};
    return tool;
}

// The hit delay can be set only after BuildPremiumSpray, which adds the component it belongs to.
PremiumItemView& BuildFlamethrower(Object& tool) {
    auto& holder = BuildPremiumSpray<items::Flamethrower>(tool, PremiumTool::Flamethrower());
    // A burst lasts a second and a half, and each should set something alight.
    tool.Get<items::Flamethrower>()->hitDelay = 500ms;
    return holder;
}

PremiumItemView& BuildPepperSpray(Object& tool) {
    return BuildPremiumSpray<items::PepperSpray>(tool, PremiumTool::PepperSpray());
}

PremiumItemView& BuildVoodooSpray(Object& tool) {
    return BuildPremiumSpray<WoodooSpray>(tool, PremiumTool::VoodooSpray());
}

void RegisterToolTemplates() {
    Assets::RegisterTemplate("tools/taser", BuildTaser);
    Assets::RegisterTemplate("tools/flamethrower", BuildFlamethrower);
    Assets::RegisterTemplate("tools/pepper_spray", BuildPepperSpray);
    Assets::RegisterTemplate("tools/voodoo_spray", BuildVoodooSpray);
    RegisterToolReplicas();
}

}  // namespace velmora::scenes
