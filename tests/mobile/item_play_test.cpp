/*
 * Plays with items by touch in a booth that has a shelf and a passenger, and checks where the
 * item, the hands and the contacts end up. Spawn assembles an item, gives it its home and steps
 * once; a test then finds the item's place on the screen, touches there and lets time pass. Events
 * go into recorded lists that fill as play goes on, so recording has to start before the action
 * that is to be counted.
 */
#include "commerce/cross_promo/cross_promo_props.h"
#include "engine/render/renderer.h"
#include "foundation/assets/ref_count_asset_loader.h"
#include "items/api/hidden_item_area.h"
#include "items/api/passenger_item.h"
#include "items/behaviours/guns.h"
#include "items/grab/grab_components.h"
#include "mobile/setup/object_modifier.h"
#include "passengers/body/consumables.h"
#include "passengers/body/passenger_body.h"
#include "scenes/items/effects.h"
#include "scenes/items/hiding_places.h"
#include "scenes/player/item_actions.h"
#include "scenes/player/touch_items.h"
#include "scenes/shop/promo_props.h"
#include "touch_play_test.h"

namespace velmora::mobile {
namespace {

class ItemPlay : public TouchPlayTest {
protected:
    static constexpr Vec3 Home = Booth + Vec3(-0.6f, 1, 1.1f);

    ItemPlay() {
        // The shelf's centre is 0.1 below Home and the shelf is 0.1 thick, so its top lies 0.05
        // below Home. That is just where the underside of a 0.1 cube centred on Home rests.
        Object::Create("Shelf").SetPosition(Home - axis::Up * 0.1f).Add<BoxCollider>(Vec3(0.3f, 0.1f, 0.3f));
        passenger.Add<CapsuleCollider>(0.14f, 0.8f);
        // A kinematic body is not pushed by what strikes it, so the passenger stays put through
        // every hit.
        passenger.Add<RigidBody>().SetKinematic(true);
    }

    // Has the shape of an object builder, so it serves Spawn as well as the pocket's template and
    // the apple's replacement.
    template <class Item>
    static void Build(Object& object) {
        object.SetLayer(Layer::Item).Add<BoxCollider>(Vec3(0.1f));
        object.AddChild("Model").Add<MeshRenderer>(Mesh::Quad(Vec2(0.1f)));
        auto& item = object.Add<Item>();
        item.rigidBody = object.Add<RigidBody>();
        item.grabInteractable = object.Add<GrabInteractable>();
        item.respawnable = scenes::AddRespawnOnRelease(object);
        scenes::MakeTappable(object);
    }

    // The position is where the item first appears, while its home is the Home object whatever the
    // position, so an item spawned elsewhere still returns to the shelf. The extra builder runs
    // after Build and can therefore look up the parts that Build added.
    template <class Item = items::PassengerItem>
    Item& Spawn(Vec3 position = Home, const Builder& addMore = [](Object&) {}) {
        auto& object =
            Object::Create("Item", [&](Object& fresh) { fresh.SetPosition(position).With(Build<Item>).With(addMore); });
        auto& item = *object.template Get<Item>();
        item.Init(items::PassengerItemType::OnLuggage, {home}, "item", 1);
        // Some items start in mid-air, and a kinematic body does not fall before it is touched.
        item.SetKinematicAs(true);
        Step();
        return item;
    }
    // Allows three centimetres, as a returned item may settle a little off the exact point.
    static bool IsHome(const Component& item) { return glm::distance(item.GetObject().Position(), Home) < 0.03f; }

    Object& home = Object::Create("Home").SetPosition(Home);
    Object& passenger =
        Object::Create("Passenger").SetPosition(Booth + layout::PassengerChest).SetLayer(Layer::Passenger);
    // Declared after the passenger because members are initialised in order and this one listens
    // to that object's contacts. The list is never cleared, so its size counts all hits since the
    // start of the test.
    const std::vector<Contact>& hits = Record(Contacts::Of(passenger).collisionBegan);
};

TEST_F(ItemPlay, TakingAnotherItemSendsTheFirstHomeAndOneThatIsClearedAwayEmptiesTheHand) {
    const auto& grabs = Record(MobileProvider::OnItemGrabbed());
    const auto& releases = Record(MobileProvider::OnItemReleased());
    auto& first = Spawn(Booth + Vec3(0, 1, 1.2f));
    auto& second = Spawn(Booth + Vec3(-0.4f, 1.4f, 1.2f));
    Tap(OnScreen(first));
    // The first item is still in the hand at this tap, and the extra second gives it time to get
    // home.
    Tap(OnScreen(second), 1s);
    EXPECT_TRUE(IsHome(first));

    second.DestroyObjectSafely();
    Step();
    EXPECT_TRUE(rig.secondaryHand.HandIsEmpty());
    EXPECT_EQ(grabs.size(), 2u);
    // Each item is let go once: the first on being replaced, the second on being destroyed while
    // held.
    EXPECT_EQ(releases.size(), 2u);
}

TEST_F(ItemPlay, APocketGivesItsItemOnlyOnceItIsShowing) {
    // The asset is made directly around a template, so the pocket has its item's blueprint at hand
    // without a load.
    const auto asset = std::make_shared<foundation::IRefCountedAsset<ObjectTemplate>>(
        std::make_shared<ObjectTemplate>("Item", Build<items::PassengerItem>), Disposable());
    auto& pocket = scenes::AddPocket(Object::Create("Pocket").SetPosition(passenger.Position()));
    const auto record =
        std::make_shared<items::PassengerItemData>(std::make_shared<items::PassengerItemPointer>(), asset);
    pocket.Init(record, {home}, {}, false);
    // The grab area is not showing yet, so this tap must leave the item in the pocket.
    Tap(OnScreen(pocket));
    EXPECT_TRUE(pocket.HasItem());

    pocket.ShowGrabArea();
    Tap(OnScreen(pocket));
    ASSERT_TRUE(pocket.Item());
    EXPECT_EQ(rig.secondaryHand.GrabbedObject(), Ref<Interactable>(pocket.Item()->grabInteractable));
    // The item is in the hand by now, and a tap on it there sends it home.
    Tap(OnScreen(*pocket.Item()), 2s);
    EXPECT_TRUE(IsHome(*pocket.Item()));
}

TEST_F(ItemPlay, ASwipeFlingsAWornItemOffAndItComesBackLater) {
    const Vec3 head = passenger.Position() + axis::Up * 0.6f;
    auto& hat = Spawn<items::PassengerWearableItem>(head);
    Press(OnScreen(hat));
    // The offset is about 156 pixels long and is covered in a tenth of a second, which makes it a
    // quick flick rather than a slow drag.
    DragTo(OnScreen(hat) + Vec2(100, 120), 100ms);
    Lift(300ms);
    // This holds although the hand is empty, so it tells that the item has been grabbed, not that
    // it is being held now.
    EXPECT_TRUE(hat.Grabbed());
    EXPECT_TRUE(rig.secondaryHand.HandIsEmpty());
    EXPECT_GT(hat.GetObject().Position().z, head.z + 0.1f);

    Advance(6s);
    EXPECT_TRUE(IsHome(hat));
}

TEST_F(ItemPlay, AThrowFromTheLuggageTravelsFirstHitsThePassengerAndComesBack) {
    Click("player.luggage");
    auto& ball = Spawn(Booth + layout::LuggageOnTable, [](Object& item) { scenes::AddThrowAction(item); });
    // As from the inventory, which leaves its colliders off.
    rig.secondaryHand.GrabObject(*ball.grabInteractable);
    Step();
    Click("player.throw", 900ms);
    // At 0.9 seconds the view is back at the passenger and nothing has been hit, so the ball does
    // not leave before the camera has travelled.
    EXPECT_EQ(CurrentNode(), CameraNodes::Passenger);
    EXPECT_TRUE(hits.empty());

    Advance(500ms);
    ASSERT_FALSE(hits.empty());
    EXPECT_GT(hits[0].relativeVelocity.z, 8);
    // This makes about 5.4 seconds since the throw, when the ball must still be away. Two more
    // make about 7.4, when it must be back, so the delay before its return has to fall between the
    // two.
    Advance(4s);
    EXPECT_FALSE(IsHome(ball));
    Advance(2s);
    EXPECT_TRUE(IsHome(ball));
}

TEST_F(ItemPlay, ASwungItemFollowsTheFingerIntoThePassengerTimeAndAgain) {
    auto& club = Spawn(Home, [](Object& item) { scenes::AddSwingAction(item); });
    // The second round shows that the item can be taken and swung again after coming home. The
    // hits add up over the rounds, so a size equal to the round's number means exactly one hit for
    // each swing.
    for (const std::size_t swing : {1, 2}) {
        Tap(OnScreen(club));
        Click("player.swing");
        EXPECT_FALSE(FindButton("player.swing"));
        EXPECT_EQ(club.GetObject().LocalScale(), Vec3(1));
        Press(OnScreen(club));
        DragTo({900, 330}, 200ms);
        Lift(2s);
        EXPECT_EQ(hits.size(), swing);
        EXPECT_TRUE(IsHome(club));
    }
}

// The other game's bat, from the desk: its trigger feels the passenger that its body passes through, and leaves its
// trail.
TEST_F(ItemPlay, TheVisitedGamesBatStrikesAPassengerItIsDraggedSlowlyAcross) {
    commerce::CrossPromoProvider::GetCrossPromoService()->SetCrossPromoActivated(
        commerce::CrossPromoCampaignIds::Mirrowack);
    passenger.Add<passengers::PassengerViewGeneration>();
    Interactable* bat = nullptr;
    {
        const BuildScope scope;
        bat = &scenes::AddMirrowackBat(Scenes::Active(), Object::Create("Booth").SetPosition(Booth));
    }
    Step();
    Tap(OnScreen(*bat));
    Click("player.swing");

    const Vec3 chest = passenger.Position();
    // The finger goes down half a metre to the side of the chest, not on the bat, and crosses one
    // metre in one second.
    Press(OnScreen(chest - axis::Right * 0.5f));
    DragTo(OnScreen(chest + axis::Right * 0.5f), 1s);
    // The strikes are counted and the trail is checked while the finger is still down, so that
    // lifting it cannot affect either.
    const auto strikes = std::ranges::count(Logged(LogType::Log), std::string("Impacting with Passenger"));
    EXPECT_TRUE(bat->GetObject().Get<commerce::MirrowackBat>()->ghostingVFX->IsEmitting());
    Lift();
    EXPECT_EQ(strikes, 1);
    // No collision was recorded, so the one strike came from the trigger.
    EXPECT_TRUE(hits.empty());
}

TEST_F(ItemPlay, AnEatenFoodLeavesItsLeftoverInTheHandThatHeldIt) {
    auto& apple = Spawn(Home, [](Object& item) {
        item.Add<passengers::ConsumeWithReplaceTrigger>().replacePrefabs = {{"Core", Build<items::PassengerItem>}};
    });
    Tap(OnScreen(apple));
    ASSERT_EQ(rig.secondaryHand.GrabbedObject(), Ref<Interactable>(apple.grabInteractable));

    apple.GetObject().Get<passengers::ConsumeTrigger>()->Consume();
    Step();
    // The apple is switched off rather than destroyed, so the reference to it can still be used
    // here.
    EXPECT_FALSE(apple.GetObject().IsActive());
    const auto core = rig.secondaryHand.GrabbedObject();
    ASSERT_TRUE(core);
    EXPECT_EQ(core->GetObject().Name(), "Core");
    // The core must land in the secondary hand, which held the apple, and not in the other one.
    EXPECT_TRUE(rig.primaryHand.HandIsEmpty());
}

TEST_F(ItemPlay, TheBlasterFiresFourTimesAClickButHasNoButtonInTraining) {
    auto& gun = Spawn(Home, [](Object& item) {
        auto& controller = item.Add<items::XRGrabInteractableItemController>();
        controller.grabInteractable = item.Get<GrabInteractable>();
        auto& blaster = item.Add<items::Blaster>();
        // The bullet has a body but no collider, so the shots are counted without striking
        // anything.
        blaster.bulletPrefab = {"Bullet", [](Object& bullet) { bullet.Add<RigidBody>(); }};
        blaster.spawnReference = item;
        blaster.shootParticles = scenes::AddParticles(item, {});
        blaster.itemController = controller;
        scenes::AddBlasterAction(item);
    });
    const auto& shots = Record(gun.GetObject().Get<items::Blaster>()->OnShot());
    StartWave(waves::WaveType::BaseMechanicsFTUE);
    Tap(OnScreen(gun));
    EXPECT_FALSE(FindButton("player.shoot"));

    // The gun is still in the hand from the training wave, so the new wave alone must bring the
    // button.
    StartWave();
    const Vec2 button = FindButton("player.shoot").value();
    Tap(button, 100ms);
    // This tap comes 0.1 seconds after the first, within its burst, and must add nothing: four
    // shots, not eight. The next tap comes two seconds later and fires four more.
    Tap(button, 2s);
    EXPECT_EQ(shots.size(), 4u);
    Tap(button, 2s);
    EXPECT_EQ(shots.size(), 8u);
}

TEST_F(ItemPlay, TheModifierMovesAnObjectWithItsHomeAndLoosensItsPhysics) {
    auto& item = Spawn();
    auto& place = Object::Create("Place").SetPosition({1, 2, 3});
    const auto box = item.GetObject().Get<BoxCollider>();
    auto& modifier = item.GetObject().Add<MobileGameObjectModifier>();
    modifier.reposition = modifier.overwriteRespawnPosition = modifier.forceReSizeCollider = true;
    modifier.repositionOnStart = place;
    modifier.colliders = {box};
    modifier.reSizeColliderVector = Vec3(0.5f);
    Advance(2s);
    EXPECT_EQ(box->size, Vec3(0.5f));

    // The item is first moved to the origin, so finding it at (1, 2, 3) afterwards proves that the
    // respawn went to the new place.
    item.GetObject().SetPosition({});
    modifier.ForceRespawn();
    Advance(2s);
    EXPECT_EQ(item.GetObject().Position(), place.Position());
}

TEST_F(ItemPlay, TheModifierSwitchedOffAtStartChangesNothingElseAndSwitchedOffCollidersKeepTheirSize) {
    // With the object turned off at start, the collider keeps both its switch and its size.
    // Otherwise the collider is switched off, and the resize that was also asked for is passed
    // over.
    for (const bool turnOff : {true, false}) {
        auto& item = Spawn();
        const auto box = item.GetObject().Get<BoxCollider>();
        const Vec3 size = box->size;
        auto& modifier = item.GetObject().Add<MobileGameObjectModifier>();
        modifier.turnOffOnStart = turnOff;
        modifier.forceCollidersTurnOff = modifier.forceReSizeCollider = true;
        modifier.colliders = {box};
        modifier.reSizeColliderVector = Vec3(0.5f);
        Advance(2s);
        EXPECT_EQ(item.GetObject().IsActiveSelf(), !turnOff);
        // This is the collider's own switch, which can be on while its object is inactive.
        EXPECT_EQ(box->IsEnabled(), turnOff);
        EXPECT_EQ(box->size, size);
    }
}

}  // namespace
}  // namespace velmora::mobile
