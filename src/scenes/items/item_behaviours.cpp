/*
 * Gives a catalogue item what it can do by adding components, sounds and button actions to the
 * object that AddItemParts has put together. AddItemBehaviour sets the hit sound, then runs one
 * function: the one listed under the item's name, else Food for the food category, else Plain.
 * Those functions are built from the small helpers at the top, which share one ItemParts and so
 * can be combined on the same root. Order matters where a step replaces a sound list or looks up a
 * component added earlier. What other players see is chosen by swapping or re-keying the item's
 * replica spawner, which has to be on the root beforehand.
 */
#include "scenes/items/item_behaviours.h"

#include <map>

#include "engine/audio/sound_library.h"
#include "engine/net/network_transform.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/model.h"
#include "engine/render/model_data.h"
#include "foundation/audio/sounds.h"
#include "foundation/layers.h"
#include "foundation/palette.h"
#include "items/behaviours/glue.h"
#include "items/behaviours/guns.h"
#include "items/behaviours/reactions.h"
#include "items/behaviours/toys.h"
#include "items/effects/particle_effects.h"
#include "items/grab/grab_components.h"
#include "items/replica/passenger_item_replica.h"
#include "multiplayer/sabotage/sabotage_gun.h"
#include "multiplayer/sabotage/sabotage_tutorial_view.h"
#include "passengers/body/consumables.h"
#include "passengers/body/ragdoll_hits.h"
#include "scenes/items/bomb_device.h"
#include "scenes/items/effects.h"
#include "scenes/items/explosions.h"
#include "scenes/items/spray_parts.h"
#include "scenes/kit/kit.h"
#include "scenes/places/match_hall.h"
#include "scenes/player/item_actions.h"
#include "scenes/player/touch_items.h"

namespace velmora::scenes {
namespace {

using namespace items;
using foundation::AddSound;
using Layer = foundation::LayerConstants;
using Behaviour = std::function<void(const ItemParts&)>;
using Released = ItemPassengerInteractionRequestEvent;

/// Enough to knock a passenger down.
constexpr float HeavyMass = 1.5f;
/// Turns a muzzle's forward axis into the up axis that projectiles fly along.
const Quat UpAlongMuzzle = Euler(90, 0, 0);

// The pieces.

template <class Reaction>
Reaction& AddReaction(const ItemParts& item) {
    // The reaction sits on the item's root and is tied to the controller made with the item, so
    // several reactions on one item follow the same hand.
    auto& reaction = item.root.Add<Reaction>();
    reaction.controller = item.controller;
    return reaction;
}

/// Small, since a held item is shown in miniature just before the lens.
ParticleSystem& AddHeldSparkles(const ItemParts& item, Color color, float rate = 0) {
    // About the share of its whole size that a thing of a hand's length is shown at.
    constexpr float HeldShare = 0.1f;
    // Without a rate this is a single burst of 14, as for the crucifix. With one, such as the 20
    // of a noise maker, the burst is 0 and the sparkles stream in a loop instead.
    ParticleSettings sparkles = Sparkles(color, rate > 0 ? 0 : 14);
    sparkles.rate = rate;
    sparkles.loops = rate > 0;
    sparkles.speed = {0.04f, 0.1f};
    sparkles.size = {0.004f, 0.008f};
    auto& system = AddParticles(item.root, sparkles, item.bounds.Center());
    system.GetObject().Add<HeldInMiniature>().share = HeldShare;
    return system;
}

/// The passenger is taken up with the item for as long as it is held.
void Fascinate(const ItemParts& item, std::string state, std::string released, std::string_view soundKey) {
    // The two strings are separate: one names the state asked for when the item is taken up, the
    // other the interaction asked for when it is let go. Both have to be known to the passenger's
    // side, as nothing is checked here.
    AddReaction<ItemRequestPassengerStateOnSelected>(item).state = std::move(state);
    AddReaction<ItemRequestPassengerInteractionOnRelease>(item).interaction = std::move(released);
    // Replaces the plain grab sound that AddItemParts put in this list.
    item.sounds.onGrabList = item.Sound(soundKey);
    item.sounds.onReleaseList = item.Sound("fx/release");
    MakeTappable(item.root);
}

// Sets the sound of a trigger and the "use" button together. The sound list is assigned as a
// whole, so a behaviour that wants more than one sound on the trigger must add the rest after this
// call, as PowerDrill does.
void AddTrigger(const ItemParts& item, std::string_view soundKey, HeldLook look = {}, Aim aim = Aim::Ahead) {
    item.sounds.onTriggerList = item.Sound(soundKey);
    MakeTappable(item.root, look);
    AddUseAction(item.root, "common.use", "touch_app", aim);
}

/// For what is used by pointing it at the passenger, and so must not spin in the hand.
void AddAimedTrigger(const ItemParts& item, std::string_view soundKey) {
    // Turns the attach point so that the muzzle faces forward in the hand. Spinning is switched
    // off below, as it would undo that.
    item.HoldLikeAGun();
    AddTrigger(item, soundKey, {.size = 0.5f, .spins = false}, Aim::AtPassenger);
}

// Only the sounds and stars of a blow. Whether the passenger falls depends on the mass, which
// Heavy and Club raise and Prickly leaves as it was.
void AddBlowSounds(const ItemParts& item) {
    auto& blows = item.root.Add<passengers::PlaySoundOnHitPassenger>();
    blows.rigidbody = item.body;
    blows.hitEffectPrefab = HitStars();
    blows.softAudioResource = AddSound(item.root, "fx/hit_soft");
    blows.medAudioResource = AddSound(item.root, "fx/hit_medium");
    blows.hardAudioResource = AddSound(item.root, "fx/hit_hard");
}

/// Long things lie along +X.
void AddSwing(const ItemParts& item) { AddSwingAction(item.root, Euler(-90, 0, 0) * Euler(0, -90, 0)); }

// Plain items get no more than this, and other behaviours call it as their last piece. Those that
// are swung, offered or triggered call MakeTappable by themselves and leave the throw out.
void MakeThrowable(const ItemParts& item) {
    MakeTappable(item.root);
    AddThrowAction(item.root);
}

// Returned by value for the caller to store in its own component, as PaintCan and Maraca do. The
// sound source has a child object to itself, apart from the other sounds on the root.
ShakeSound Rattle(const ItemParts& item, std::string_view soundKey) {
    ShakeSound rattle;
    rattle.minLinearMagnitude = 0.4f;
    // Faster than a held item spins by itself.
    rattle.minAngularMagnitude = 0.8f;
    rattle.audioSource = foundation::AddSoundSource(item.root.AddChild("Rattle"), soundKey);
    rattle.rigidBody = item.body;
    return rattle;
}

// For toys that fly by a path of their own. Toy must have the fields set below; the caller gets it
// back to set what differs, such as the boomerang's curve.
template <class Toy>
Toy& AddThrownToy(const ItemParts& item, std::string_view throwSound, std::string_view flySound) {
    auto& toy = item.root.Add<Toy>();
    toy.grabInteractable = item.grab;
    toy.rigidBody = item.body;
    toy.throwAudioResource = AddSound(item.root, throwSound);
    toy.flyAudioResource = AddSound(item.root, flySound);
    // One trail per item, placed at the middle of its bounds and switched off, so that an item
    // lying still or held draws none.
    toy.trails = {SwingTrail().Instantiate(item.root).SetLocalPosition(item.bounds.Center()).SetActive(false)};
    MakeThrowable(item);
    return toy;
}

/// Takes the place of a loose item's plain copy spawner, for the same item and look. None for what is worn.
template <class Spawner>
Spawner* ReplacePlainReplicaSpawner(const ItemParts& item, std::string_view replica) {
    // The plain spawner has to be on the root before the behaviour is added. Without one the
    // result is null, and callers must check it before they set more fields.
    const auto plain = item.root.Get<ControllablePassengerItemReplicaSpawner>();
    if (!plain) return nullptr;
    auto& spawner = item.root.Add<Spawner>();
    spawner.replica = std::string(replica);
    // Item and look are taken over before the plain spawner goes. It is then disabled and removed,
    // so that one item does not show two copies to the others.
    spawner.basePassengerItem = plain->basePassengerItem;
    spawner.visual = plain->visual;
    plain->SetEnabled(false);
    plain->Remove();
    return &spawner;
}

// Explosive decides what sets the item off: ExplodeOnTouch for the firework, ExplodeOnCollision
// for the pinata, the grenade and the dynamite. What the explosion looks and sounds like comes in
// as `explosion`, so the two can be paired freely.
template <class Explosive>
void AddExplosive(const ItemParts& item, ExplosionByCode explosion) {
    auto& explosive = item.root.Add<Explosive>();
    // More than a fall from the table gives it, and less than a throw.
    explosive.minSpeed = 6;
    // Moved, not copied: `explosion` is empty for the rest of this function.
    explosive.explosion = std::move(explosion);
    explosive.rigidBody = item.body;
    explosive.visual = item.visual;
    // What is left of it falls where it may, and nobody can take it up again.
    explosive.Code().Subscribe(item.respawnable, [&respawnable = item.respawnable, &grab = item.grab] {
        // Respawning is cleared before the hold is cancelled, because letting go is what brings an
        // item back to its place. In the other order the spent item could return. The lambda holds
        // the two components rather than `item`, since ItemParts may be a local of the caller, as
        // in Leftover, and be gone by the time of the explosion.
        respawnable.ClearRespawns();
        grab.CancelSelection();
        grab.SetEnabled(false);
    });
    MakeThrowable(item);

    // The others see it go off too. The hand comes last, so that the copy of a held item starts out held.
    if (const auto copied =
            ReplacePlainReplicaSpawner<MultiControllerPassengerItemReplicaSpawner>(item, ExplosiveReplicaKey)) {
        copied->itemControllers = {explosive, item.controller};
    }
}

/// Its fuse fizzes while it is held.
void AddFuse(const ItemParts& item) {
    // A model without a "Fuse" part is allowed: the sparkles then stay at the middle of the item,
    // where AddHeldSparkles put them.
    const auto fuse = item.visual.Find("Fuse");
    auto& fizz = AddHeldSparkles(item, palette::Yellow, 30);
    // Needed because the whole object is switched on and off below: the sparkles must start again
    // at every grab, along with the loop that plays on awake.
    fizz.settings.playsWhenEnabled = true;
    if (fuse) fizz.GetObject().SetPosition(fuse->Position());
    AddSound(fizz.GetObject(), "fx/fuse_loop", {.volume = 0.6f, .playOnAwake = true});

    auto& lit = item.root.Add<EnableOnGrab>();
    lit.grabInteractable = item.grab;
    // Starts switched off, and EnableOnGrab has it as its target. The sound is on the same object,
    // so sparks and fizz come and go together.
    lit.target = fizz.GetObject().SetActive(false);
}

// Gives the item a trigger for being offered and the button for feeding. `refusal` names what the
// passenger says when he will not have it. Inedible stops here, with no visuals, crumbs or eating
// sound; Food fills those in on the trigger that is returned.
template <class Trigger = passengers::ConsumeTrigger>
Trigger& MakeOfferable(const ItemParts& item, std::string refusal) {
    auto& trigger = item.root.Add<Trigger>();
    trigger.audioMoment = std::move(refusal);
    MakeTappable(item.root);
    AddFeedAction(item.root);
    return trigger;
}

// The kinds of item.

void Plain(const ItemParts& item) { MakeThrowable(item); }

// The mass goes from the 0.3 of AddItemParts to 1.5, five times as much, which makes a thrown item
// knock the passenger down.
void Heavy(const ItemParts& item) {
    item.body.mass = HeavyMass;
    AddBlowSounds(item);
    MakeThrowable(item);
}

// As heavy as Heavy, but swung in the hand instead of thrown.
void Club(const ItemParts& item) {
    item.body.mass = HeavyMass;
    AddBlowSounds(item);
    MakeTappable(item.root);
    AddSwing(item);
}

// Keeps the light mass, so it hurts by HurtItem and not by its weight.
void Prickly(const ItemParts& item) {
    item.root.Add<HurtItem>();
    AddBlowSounds(item);
    MakeThrowable(item);
}

// The trigger is there so that the passenger can refuse it: the item can be offered, but
// "not_food" is the answer.
void Inedible(const ItemParts& item) { MakeOfferable(item, "not_food"); }

// Trigger is the kind of consuming: the default for food that is simply eaten, or
// ConsumeWithReplaceTrigger for food that leaves something in the hand. The trigger is returned so
// that the caller can finish it.
template <class Trigger = passengers::ConsumeTrigger>
Trigger& Food(const ItemParts& item) {
    // A single burst, since no rate is given. Sparkles are turned into crumbs by making them small
    // balls that fall.
    auto& crumbs = AddHeldSparkles(item, PaletteColor("bread"));
    crumbs.settings.shape = SpriteShape::Ball;
    crumbs.settings.gravity = 0.2f;

    auto& food = MakeOfferable<Trigger>(item, "not_hungry");
    food.visuals = item.visual;
    // The marker shares the trigger's particles and sound, so both point to one set of effects on
    // this item and not to two.
    auto& effects = item.root.Add<passengers::ConsumeEffectsMarker>();
    effects.particles = food.particles = crumbs;
    effects.audioResource = food.audioResource = AddSound(item.root, "fx/eat");

    // The others see it eaten too.
    if (const auto copied = ReplacePlainReplicaSpawner<ConsumablePassengerItemReplicaSpawner>(item, FoodReplicaKey)) {
        // The copy's spawner needs both links, the hand that holds the food and the trigger that
        // eats it. Worn items have no spawner to replace, and skip this.
        copied->itemController = item.controller;
        copied->consumableTrigger = food;
    }
    return food;
}

/// What is left of a food once it is eaten: something to throw away.
ObjectTemplate Leftover(std::string model) {
    // Holds its own copy of the model's name, because the object is built later, when the food is
    // eaten. Leftovers get neither a behaviour from the table nor a replica spawner.
    return {"Leftover", [model](Object& object) {
                const ItemParts parts = AddItemParts(object, model);
                // AddItemParts adds no collider itself, so a box of the model's own size and
                // centre is added here. Without it the leftover would have nothing to land on.
                object.Add<BoxCollider>(parts.bounds.Size(), parts.bounds.Center());
                foundation::AddHitSound(object, "fx/hit_cloth");
                MakeThrowable(parts);
            }};
}

/// Eaten, it leaves its core or its peel in the hand that offered it.
Behaviour FoodWithLeftover(std::string model) {
    // This runs once, as the table is filled, and only stores the name. The food is fitted out
    // when the returned function is called for an item, so one entry serves any number of apples.
    return [model](const ItemParts& item) {
        Food<passengers::ConsumeWithReplaceTrigger>(item).replacePrefabs = {Leftover(model)};
    };
}

/// There is always another bite in it.
void LargeFood(const ItemParts& item) {
    // Food must come first: the line after it looks up the trigger that Food adds, and uses it
    // without a null check.
    Food(item);
    item.root.Get<passengers::ConsumeTrigger>()->keepOnConsume = true;
}

// The key is kept as a view, not a copy, and is read long after this call returns. Pass a string
// literal, as the table does; a temporary string would leave the view dangling.
Behaviour NoiseMaker(std::string_view soundKey) {
    return [soundKey](const ItemParts& item) {
        AddReaction<ItemPlayParticleWhileActivateHold>(item).particle = AddHeldSparkles(item, palette::Sky, 20);
        AddTrigger(item, soundKey);
    };
}

// The quack comes from a source on a child object and is given its clip here, so that it sounds on
// a grab besides the usual grab sound.
void RubberDuck(const ItemParts& item) {
    auto& quack = item.root.Add<ReproduceSoundOnGrab>();
    quack.audioSource = foundation::AddSoundSource(item.root.AddChild("Quack"));
    quack.clip = SoundLibrary::Clip("fx/quack");
    MakeThrowable(item);
}

void PhotoCamera(const ItemParts& item) {
    // One glow that stands still and grows: 0.16 at the start, 2.5 times that at the end, so 0.4
    // across as it fades.
    const ParticleSettings flash{.burst = 1,
                                 .speed = 0,
                                 .lifetime = 0.3f,
                                 .shape = SpriteShape::Glow,
                                 .size = 0.16f,
                                 .endSize = 2.5f,
                                 .colors = {PaletteColor("lamp")},
                                 .fade = 1};
    // From the lamp on its front, for whoever the lens is turned to.
    AddReaction<ItemPlayParticleOnActivated>(item).particle = AddParticles(*item.visual.Find("Flash"), flash);
    // The state is asked for when the camera is triggered, not while it is held, unlike the phone
    // and the radio.
    AddReaction<ItemRequestPassengerStateOnActivated>(item).state = "PassengerFlashedState";
    AddTrigger(item, "fx/camera_flash");
}

// A noise maker that also startles: the state is added first, then NoiseMaker's function is made
// and called at once for this same item, which adds the sparkles, the sound and the button.
void Horn(const ItemParts& item) {
    AddReaction<ItemRequestPassengerStateOnActivated>(item).state = "PassengerHornState";
    NoiseMaker("fx/horn")(item);
}

void Phone(const ItemParts& item) { Fascinate(item, "PassengerSelfieState", Released::PhoneReleased, "fx/phone_ring"); }

void Radio(const ItemParts& item) { Fascinate(item, "PassengerDanceState", Released::RadioReleased, "music/radio"); }

void Crucifix(const ItemParts& item) {
    // AddHeldSparkles without a rate, so each grab gives a burst and not a stream.
    AddReaction<ItemPlayParticleOnGrabbed>(item).particle = AddHeldSparkles(item, palette::Yellow);
    Fascinate(item, "PassengerCrucifixState", Released::CrucifixReleased, "fx/crucifix");
}

// The fuse is only for show and does not set anything off; ExplodeOnTouch does.
void Firework(const ItemParts& item) {
    AddFuse(item);
    AddExplosive<ExplodeOnTouch>(item, FireworkExplosion());
}

void Pinata(const ItemParts& item) { AddExplosive<ExplodeOnCollision>(item, PinataExplosion()); }

void Grenade(const ItemParts& item) { AddExplosive<ExplodeOnCollision>(item, BlastExplosion()); }

// A grenade with a burning fuse: the explosion, its conditions and its copy are the same.
void Dynamite(const ItemParts& item) {
    AddFuse(item);
    Grenade(item);
}

void Torch(const ItemParts& item) { FitSpray(item, item.root.Add<GasTorch>(), FlameJet(0.12f), "fx/torch_loop"); }

void Squirter(const ItemParts& item) {
    // With a speed of 6, Jet lets each drop live 2 / 6, about 0.33 seconds. The spread is then
    // narrowed from Jet's 5 to 1.5, and gravity bends the stream into an arc.
    ParticleSettings jet = Jet({palette::Sky, PaletteColor("blue")}, 6, 0.07f);
    jet.spread = 1.5f;
    jet.gravity = 2;
    FitSpray(item, item.root.Add<WaterPistol>(), jet, "fx/water_loop");
}

void PaintCan(const ItemParts& item) {
    auto& can = item.root.Add<SprayPaint>();
    // The rattle is separate from the spray's loop: it follows the movement of the body, so a can
    // that is shaken without spraying is heard too.
    can.rattle = Rattle(item, "fx/spray_rattle");
    FitSpray(item, can, Jet({PaletteColor("magenta"), PaletteColor("pink")}, 3, 0.14f), "fx/spray_loop");
}

void BuildFoamDart(Object& dart) {
    dart.With(Model("things/foam_dart"));
    dart.Add<CapsuleCollider>(0.014f, 0.1f);
    // Continuous collision keeps a thing this small and fast from passing through a thin collider
    // between two physics steps.
    dart.Add<RigidBody>(0.02f).continuous = true;
    foundation::AddHitSound(dart, "fx/blaster_hit");
}

void ToyBlaster(const ItemParts& item) {
    auto& blaster = item.root.Add<Blaster>();
    blaster.bulletPrefab = {"Foam dart", BuildFoamDart};
    // The turn makes the dart, a capsule along its up axis, leave point first. The dart is 0.1
    // long, so 0.08 ahead of the muzzle puts its rear end about 0.03 clear of it.
    blaster.spawnReference = item.Muzzle().AddChild("Bore", {0, 0, 0.08f}, UpAlongMuzzle);
    blaster.spawnForce = 0.14f;
    blaster.shootParticles = AddParticles(item.Muzzle(), Sparkles(palette::Yellow, 6));
    blaster.itemController = item.controller;
    // The sound follows the shot itself and not the trigger, which is why this item does not use
    // AddTrigger and has a button of its own.
    PlayOn(item.root, blaster.OnShot(), "fx/blaster_shot");
    item.HoldLikeAGun();
    MakeTappable(item.root);
    AddBlasterAction(item.root);
}

void Torchlight(const ItemParts& item) {
    // The light sits on a child of the muzzle, so it points where the item does. It starts
    // switched off and is handed to Flashlight as its reference.
    auto& beam = item.Muzzle().AddChild("Beam").SetActive(false);
    auto& light = beam.Add<Light>(PaletteColor("lamp"), 6);
    light.spotAngle = 36;
    light.intensity = 2.5f;

    auto& flashlight = item.root.Add<Flashlight>();
    flashlight.lightReference = beam;
    flashlight.grabInteractable = item.grab;
    AddAimedTrigger(item, "fx/flashlight_on");
}

void PowerDrill(const ItemParts& item) {
    // Turned so that the bit's up axis lies along the muzzle. That is also the axis along which
    // the collider below is shifted.
    auto& bit = item.Muzzle().AddChild("Bit", {}, UpAlongMuzzle).With(Model("things/drill_bit"));
    auto& drill = item.root.Add<Drill>();
    drill.grabInteractable = item.grab;
    drill.wickTransform = bit;
    drill.colliderReference = bit.Add<SphereCollider>(0.01f, Vec3(0, -0.02f, 0));
    // Switched off at the start, so that a drill that is merely held does not touch anything with
    // its bit.
    drill.colliderReference->SetEnabled(false);
    item.sounds.onReleaseTriggerList = item.Sound("fx/drill_end");
    AddTrigger(item, "fx/drill_loop");
    // Has to follow AddTrigger, which replaces the whole list. The start sound goes in front with
    // 250 ms, and the loop comes after it.
    item.sounds.onTriggerList.insert(item.sounds.onTriggerList.begin(), {AddSound(item.root, "fx/drill_start"), 250ms});
    AddSwing(item);
}

void BuildGlue(Object& shot) {
    constexpr int Blobs = 5;
    auto& glue = shot.Add<Glue>();
    // The blobs are launched at 16, 13.8, 11.6, 9.4 and 7.2, so the first flies flattest and the
    // last drops the most. More blobs would need a smaller step: with 2.2, the ninth would be
    // launched backwards.
    for (int i = 0; i < Blobs; ++i) {
        auto& blob = shot.AddChild("Glue blob").With(Model("things/glue_blob"));
        blob.Add<SphereCollider>(0.015f).AsTrigger();
        auto& part = blob.Add<GluePart>();
        part.rigidBody = blob.Add<RigidBody>(0.01f);
        part.rigidBody->continuous = true;
        // Far enough to reach the passenger, and each a little further down him.
        part.launchSpeed = 16 - 2.2f * i;
        glue.parts.emplace_back(part);
    }
}

void HotGlueGun(const ItemParts& item) {
    auto& gun = item.root.Add<GlueGun>();
    // Not turned like the blaster's bore, since the blobs are round and get their speed from their
    // own launchSpeed.
    gun.spawnReference = item.Muzzle();
    gun.grabInteractable = item.grab;
    gun.gluePrefab = {"Glue", BuildGlue};
    AddAimedTrigger(item, "fx/glue_shot");
}

void ToyBoomerang(const ItemParts& item) {
    auto& boomerang = AddThrownToy<Boomerang>(item, "fx/boomerang_throw", "fx/boomerang_fly");
    // A throw of 10 m/s turns just short of the passenger, and ends over the desk.
    boomerang.distanceMultiplier = 0.14f;
    // Distance over the time of the flight: three quarters of the way out after a fifth of it,
    // farthest at half, then back to 0.45. It does not return to the hand, as the curve ends above
    // 0.
    boomerang.distanceCurve = Curve::Smooth({{0, 0}, {0.2f, 0.75f}, {0.5f, 1}, {1, 0.45f}});
    boomerang.rotationMultiplier = 140;
    boomerang.minVelocityForMovement = 2;
}

void ToyFrisbee(const ItemParts& item) { AddThrownToy<Frisbee>(item, "fx/frisbee_throw", "fx/frisbee_fly"); }

// Shaken or swung rather than thrown. The rattle's thresholds keep it silent while it merely turns
// in the hand.
void Maraca(const ItemParts& item) {
    item.root.Add<Maraka>().rattle = Rattle(item, "fx/maraca");
    MakeTappable(item.root);
    AddSwing(item);
}

void FairyLights(const ItemParts& item) {
    auto& garland = item.root.Add<Garland>();
    garland.controller = item.controller;
    garland.blinkingTimeInSeconds = 350ms;
    // The renderer is that of the visual itself, so the lights that blink must be part of the
    // model and not of a child.
    garland.renderer = item.visual.Get<Renderer>();
    MakeTappable(item.root);
}

// Offset from the middle of the gun to its hint, and the hint's width and height.
constexpr Vec3 SabotageHintAbove{0, 0.09f, 0};
constexpr Vec2 SabotageHint{0.3f, 0.06f};

/// A blob of ink, which is all the others see of a sabotage in flight.
void BuildSabotageShot(Object& shot) {
    shot.With(Model("things/ink_blob"));
    shot.Add<SphereCollider>(0.03f);
    shot.Add<RigidBody>(0.02f);
}

// The gun's copy is built from the same model as the gun, so that both find the muzzle in the same
// place.
constexpr auto SabotageGunModel = "items/sabotage_gun";
constexpr auto SabotageGunReplicaKey = "replicas/items/sabotage_gun";
/// Fast enough to reach the next gate from the desk without aiming at the ceiling.
constexpr float SabotageShotSpeed = 14;

/// How the gun and its copy fire alike.
void FitSabotageLauncher(multiplayer::SabotageLauncher& launcher, Object& sounds, Object& muzzle) {
    // `sounds` and `muzzle` are passed in because the gun and its copy are put together
    // differently: one has ItemParts, the other only a mesh.
    launcher.launchPoint = muzzle;
    launcher.launchVelocity = SabotageShotSpeed;
    launcher.bulletPrefab = {"Sabotage shot", BuildSabotageShot};
    launcher.shotAudio = AddSound(sounds, "fx/sabotage_shot");
    launcher.depletedAudio = AddSound(sounds, "fx/sabotage_depleted");
}

/// The gun as the other players see it: it fires, once, when its holder does.
void BuildSabotageGunReplica(Object& replica) {
    replica.Add<net::NetworkObject>();
    replica.Add<net::NetworkTransform>();
    // The copy has no hand of its own. This controller stands in for it, and the launcher below
    // listens to it just as the real gun does to the item's controller.
    auto& controller = replica.Add<items::NetworkedItemController>();
    auto& mesh = replica.AddChild("Mesh").With(Model(SabotageGunModel));
    replica.Add<items::PassengerItemReplica>().meshFilter = mesh;
    auto& gun = replica.Add<multiplayer::SabotageGunReplica>();
    gun.itemController = controller;
    FitSabotageLauncher(gun, replica, MuzzleOf(mesh, LoadModel(SabotageGunModel)->bounds));
}

/// A gift from the game and no part of the search, so it calls for attention.
void SabotageGunPickup(const ItemParts& item) {
    auto& outline = item.root.Add<OutlineUntilGrabbed>();
    outline.controller = item.controller;
    outline.target = item.visual.Get<Renderer>();

    ParticleSettings glitter = Sparkles(palette::Yellow, 0);
    // Sparkles was asked for no burst, so the stream of 8 a second is all there is until somebody
    // takes the gun.
    glitter.rate = 8;
    glitter.loops = true;
    glitter.speed = {0.2f, 0.4f};
    auto& sparkle = item.root.Add<PlayParticleUntilGrabbed>();
    sparkle.controller = item.controller;
    sparkle.particles = AddParticles(item.root, glitter, item.bounds.Center());

    // Aimed by dragging the view, fired with "use": the line shows where the shot comes down.
    auto& gun = item.root.Add<multiplayer::SabotageGun>();
    gun.itemController = item.controller;
    FitSabotageLauncher(gun, item.root, item.Muzzle());
    // Every layer but these two, so that neither the gun, other items nor the passenger in front
    // of the desk stops the aim.
    gun.layerMask = ~MaskOf(Layer::Item, Layer::Passenger);
    auto& aim = item.root.AddChild("Aim line").Add<LineRenderer>();
    aim.SetWidth(0.012f);
    gun.lineRenderer = aim;
    gun.end = item.root.AddChild("Aim end").With(Model("things/aim_marker"));
    gun.defaultColor = palette::Paper;
    // Indexed by seat, in the order of SeatColors, so the line can take the colour of the player
    // it points at; defaultColor is for when it points at nobody.
    gun.slotColors = {SeatColors.begin(), SeatColors.end()};
    auto& lock = AddSound(item.root, "fx/sabotage_lock");
    // Sounds when the aim moves onto a seat, also straight from one to another, and stays silent
    // when it moves off to none.
    gun.TargetedArea().Changes().Subscribe(lock, [&lock](int seat) {
        if (seat != multiplayer::NoSeat) lock.ReproduceOneShot();
    });
    // The spawner is kept and only its key is changed, unlike for food and explosives. It must
    // already be on the root, and the key must be the one registered in
    // RegisterItemBehaviourReplicas.
    item.root.Get<items::PassengerItemBaseReplicaSpawner>()->replica = SabotageGunReplicaKey;
    item.HoldLikeAGun();
    // The same look as AddAimedTrigger gives, set by hand because the launcher plays its own shot
    // and because the aim follows the view, not the passenger.
    MakeTappable(item.root, {.size = 0.5f, .spins = false});
    item.root.AddTag(std::string(foundation::tags::AimedWithTheView));
    AddUseAction(item.root);

    auto& hint =
        kit::WorldCanvas(item.root, "Sabotage hint", item.bounds.Center() + SabotageHintAbove, SabotageHint, 60);
    kit::Label(kit::Pill(hint).At(ui::Center), "match.sabotage_hint", kit::Caption).Colored(palette::Paper);
    auto& tutorial = item.root.Add<multiplayer::SabotageTutorialView>();
    tutorial.itemController = item.controller;
    // The tutorial view gets the whole hint as its target and the controller to tell whether the
    // gun is held.
    tutorial.target = hint.GetObject();
}

/// By item name. Other foods are eaten, and everything else can be thrown.
const std::map<std::string_view, Behaviour> Behaviours{
    {"apple", FoodWithLeftover("things/leftovers/apple_core")},
    {"axe", Club},
    {"baguette", LargeFood},
    {"banana", FoodWithLeftover("things/leftovers/banana_peel")},
    {"bear_trap", Prickly},
    {"blaster", ToyBlaster},
    {"bomb", BuildBombDevice},
    {"boomerang", ToyBoomerang},
    {"cactus", Prickly},
    {"camera", PhotoCamera},
    {"chainsaw", Club},
    {"crucifix", Crucifix},
    {"dagger", Prickly},
    {"desk_lamp", Heavy},
    {"drill", PowerDrill},
    {"dynamite", Dynamite},
    {"firework", Firework},
    {"flashlight", Torchlight},
    {"frisbee", ToyFrisbee},
    {"fuel_can", Heavy},
    {"garland", FairyLights},
    {"gas_torch", Torch},
    {"glue_gun", HotGlueGun},
    {"grenade", Grenade},
    {"horn", Horn},
    {"laptop", Heavy},
    {"maraca", Maraca},
    {"phone", Phone},
    {"pinata", Pinata},
    {"poison", Inedible},
    {"radio", Radio},
    {"revolver", NoiseMaker("fx/toy_gun")},
    {"rubber_duck", RubberDuck},
    {"sabotage_gun", SabotageGunPickup},
    {"saw", Club},
    {"saxophone", NoiseMaker("fx/trumpet")},
    {"scissors", Prickly},
    {"scythe", Club},
    {"skateboard", Club},
    {"sock", Inedible},
    {"spiked_club", Club},
    {"spray_paint", PaintCan},
    {"sword", Club},
    {"tennis_racket", Club},
    {"throwing_star", Prickly},
    {"ukulele", NoiseMaker("fx/guitar")},
    {"umbrella", Club},
    {"water_pistol", Squirter},
};

/// How a thing sounds as it lands or strikes, by what it is made of. What is worn is cloth; the rest, plastic.
const std::map<std::string_view, std::string_view> HitSounds{
    {"axe", "fx/hit_metal"},       {"balloon", "fx/hit_rubber"},     {"bear_trap", "fx/hit_metal"},
    {"bomb", "fx/hit_metal"},      {"boomerang", "fx/hit_wood"},     {"chainsaw", "fx/hit_metal"},
    {"crossbow", "fx/hit_wood"},   {"crucifix", "fx/hit_wood"},      {"dagger", "fx/hit_metal"},
    {"drill", "fx/hit_metal"},     {"flashlight", "fx/hit_metal"},   {"fuel_can", "fx/hit_metal"},
    {"gas_torch", "fx/hit_metal"}, {"grenade", "fx/hit_metal"},      {"horn", "fx/hit_metal"},
    {"maraca", "fx/hit_wood"},     {"mug", "fx/hit_glass"},          {"poison", "fx/hit_glass"},
    {"revolver", "fx/hit_metal"},  {"rubber_duck", "fx/hit_rubber"}, {"saw", "fx/hit_metal"},
    {"saxophone", "fx/hit_metal"}, {"scissors", "fx/hit_metal"},     {"scythe", "fx/hit_metal"},
    {"skateboard", "fx/hit_wood"}, {"snake", "fx/hit_rubber"},       {"spiked_club", "fx/hit_wood"},
    {"sword", "fx/hit_metal"},     {"ukulele", "fx/hit_wood"},
};

// What is worn is cloth whatever its name, so that test comes before the table. A name that is not
// listed, such as "phone", gives plastic.
std::string_view HitSoundOf(const PassengerItemPointer& entry) {
    if (entry.IsWearable()) return "fx/hit_cloth";
    const auto made = HitSounds.find(entry.itemName);
    return made == HitSounds.end() ? "fx/hit_plastic" : made->second;
}

}  // namespace

// The name goes before the category: a baguette gets LargeFood and not the Food that its category
// might give. So a food that needs something special must be listed by name, and calling Food is
// then up to its own function. Call this once for an item, after its copy spawner has been added.
void AddItemBehaviour(const ItemParts& item, const PassengerItemPointer& entry) {
    foundation::AddHitSound(item.root, HitSoundOf(entry));
    if (const auto own = Behaviours.find(entry.itemName); own != Behaviours.end()) {
        own->second(item);
    } else if (entry.HasCategory(PassengerItemCategory::Food)) {
        Food(item);
    } else {
        Plain(item);
    }
}

// Must run before a sabotage gun is first copied, since the spawner refers to this template by its
// key alone.
void RegisterItemBehaviourReplicas() { Assets::RegisterTemplate(SabotageGunReplicaKey, BuildSabotageGunReplica); }

}  // namespace velmora::scenes
