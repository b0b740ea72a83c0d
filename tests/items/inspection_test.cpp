/*
 * Runs the inspection tools, belt, rack and boards of one booth in a live scene, and judges them
 * by recorded event streams, component counts and object state. The fixture's constructor
 * registers content and layers, builds the booth and steps once, so a test begins with a working
 * desk. Tests act through a Hand, a direct call or a provider's event and then move simulated time
 * with Step or Advance. The waits are picked to fall just before or after a cooldown, reload or
 * arrival, so changing their order or length changes what is tested. A derived fixture adds a
 * passenger's body in front of the taser.
 */
#include "scenes/items/inspection.h"
#include "engine/assets/assets.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/interaction/hand.h"
#include "engine/net/network_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "foundation/layers.h"
#include "foundation/runtime/runtime.h"
#include "items/api/luggage.h"
#include "items/api/passenger_items.h"
#include "items/behaviours/explosives.h"
#include "items/behaviours/glue.h"
#include "items/behaviours/sprays.h"
#include "items/behaviours/toys.h"
#include "items/luggage/luggage_belt.h"
#include "items/premium/tool_rack.h"
#include "items/scanner/scanner_view.h"
#include "items/stamps/stamp_view.h"
#include "items/taser/taser.h"
#include "passengers/api/line.h"
#include "passengers/body/passenger_body.h"
#include "passengers/body/passenger_view.h"
#include "scenes/game.h"
#include "scenes/items/hiding_places.h"
#include "support/game_test.h"
#include "waves/api/waves_provider.h"
#include "waves/board/vr_illegal_items_list_view.h"
#include "waves/looks/passenger_template_factory.h"

namespace velmora::items {
namespace {

using Layer = foundation::LayerConstants;

/// The real tools and belt of one booth, on a bare floor.
class InspectionDesk : public GameTest {
protected:
    InspectionDesk() {
        scenes::RegisterContent();
        foundation::ConfigurePhysicsLayers();
        PassengerItemsProvider::PassengerItemsRepository()->LoadPointers();
        foundation::VRRuntimeProvider::AreBehavioursInitialized().Set(true);
        Object::Create("Booth", [this](Object& root) {
            root.AddChild("Floor").Add<BoxCollider>(Vec3(60, 1, 60), Vec3(0, -0.5f, 0));
            root.AddChild("Eye", {0, 1.6f, 0}).Add<Camera>();
            // The tools need the booth's root, which exists from this callback on, so desk is an
            // optional that is filled here.
            desk.emplace(scenes::AddInspection(root, root.AddChild(std::string(foundation::PlayerRigName))));
        });
        Step();
    }

    ItemPtr Item(std::string name) {
        const auto repository = PassengerItemsProvider::PassengerItemsRepository();
        const auto& loaded = Record(repository->GetPassengerItemByItemName(std::move(name)).ToObservable());
        // Advances the game until the load ends, so a call may let simulated time pass for
        // whatever is already in the scene.
        EXPECT_TRUE(AdvanceUntil([&] { return !loaded.empty(); }));
        return loaded.at(0);
    }

    /// A passenger who packed these.
    static std::shared_ptr<waves::PassengerData> Packer(std::vector<LuggageItem> packed) {
        const waves::PassengerTemplateFactory looks(waves::CharacterProvider::CharacterThemeRepository(),
                                                    waves::WavesProvider::GameModeRepository());
        auto passenger = std::make_shared<waves::PassengerData>(looks.GeneratePassengerTemplate());
        passenger->luggageItems = std::move(packed);
        return passenger;
    }

    static void PressScan() { LuggageInspectionProvider::OnPressLuggageScanButtonEvent().OnNext(); }

    /// A pocket that holds an apple.
    HiddenPassengerItemScannerArea& Pocket(Vec3 position) {
        auto& pocket = scenes::AddPocket(Object::Create("Pocket").SetPosition(position));
        pocket.Init(Item("apple"), {}, {}, false);
        return pocket;
    }

    std::optional<scenes::Inspection> desk;
    // Recorded before the constructor body builds the booth, so no opening can be missed.
    const std::vector<OnLuggageOpenedEvent>& opened = Record(LuggageInspectionEventsProvider::OnLuggageOpenedEvent());
};

TEST_F(InspectionDesk, ASuitcaseWaitsForTheScanThenOpensWithItsItemsInTheirCellsAndLeavesOnce) {
    LuggageScannerView& belt = desk->belt;
    belt.SpawnLuggageFor(*Packer({{Item("frisbee"), {0, 0}, 0}, {Item("phone"), {2, 3}, 0}}));
    const Ref suitcase = belt.LastLuggage();
    // Pressed right after the spawn, the scan is dropped and not kept for later: 2.1 s on, nothing
    // has opened. The next press is the one that counts, and a third one opens nothing more.
    PressScan();
    Advance(2100ms);
    EXPECT_TRUE(opened.empty());

    PressScan();
    Advance(2500ms);
    PressScan();
    ASSERT_EQ(opened.size(), 1u);
    const auto items = suitcase->Items();
    ASSERT_EQ(items.size(), 2u);
    for (const auto& [item, cell] : {std::pair{items[0], Cell{0, 0}}, {items[1], Cell{2, 3}}}) {
        EXPECT_LT(glm::distance(item->GetObject().Position(), suitcase->itemsInitialSpot->ToWorld(cell.Position())),
                  0.1f);
        EXPECT_EQ(item->GetPassengerItemType(), PassengerItemType::OnLuggage);
    }

    belt.FinishLastLuggageRevision();
    // Finishing twice must work as finishing once: the items go within two steps, the suitcase
    // itself within the next 4 s.
    belt.FinishLastLuggageRevision();
    Step(2);
    EXPECT_TRUE(suitcase->Items().empty());
    Advance(4s);
    EXPECT_FALSE(suitcase);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(InspectionDesk, TheForbiddenItemsBoardDealsAWavesPicturesOutOneAfterAnother) {
    const auto board = desk->forbiddenItems.Get<waves::VRIllegalItemsListView>();
    const auto shown = [&](std::size_t index) { return board->quads.at(index)->GetObject().IsActive(); };
    Advance(1500ms);
    EXPECT_FALSE(shown(0) || shown(11));

    waves::WaveData wave;
    // Two items for a board of at least twelve quads: the quad at index 11 still comes on, so
    // places beyond the wave's items are shown too.
    wave.waveIllegalItems = {Item("grenade"), Item("dagger")};
    waves::WavesProvider::OnSpawnNewWaveEvent().OnNext({wave});
    // After 150 ms the first quad is on and the one at index 11 is not, so they are staggered; by
    // 1650 ms that one is on too.
    Advance(150ms);
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(11));
    Advance(1500ms);
    EXPECT_TRUE(shown(11));
    EXPECT_EQ(board->quads[1]->OwnMaterial()->texture, wave.waveIllegalItems[1]->GetImage());
}

TEST_F(InspectionDesk, ASuitcaseFinishedInTheTunnelIsNoLongerScannedOpen) {
    LuggageScannerView& belt = desk->belt;
    belt.SpawnLuggageFor(*Packer({{Item("phone"), {0, 0}, 0}}));
    const Ref suitcase = belt.LastLuggage();
    Advance(2100ms);
    // After the same 2.1 s wait, a scan opens the suitcase in the first test; finishing it before
    // the press makes that press do nothing.
    belt.FinishLastLuggageRevision();
    PressScan();
    Advance(5s);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(suitcase);
}

TEST_F(InspectionDesk, TheWandForgetsAPocketThatGoesWhileUnderItAndAlertsAtTheNext) {
    ScannerView& wand = desk->wand;
    auto& hand = Object::Create("Hand").SetPosition({0, 1, 5}).Add<Hand>();
    ASSERT_TRUE(hand.Select(*wand.grabInteractable));
    auto& doomed = Pocket({0, 1, 3});
    // A second pocket at the same spot stays there when doomed goes, so the wand has to drop one
    // by its destruction and the other by moving away.
    Pocket({0, 1, 3});
    auto& next = Pocket({1.5f, 1, 3});

    hand.GetObject().SetPosition({0, 1, 3});
    Step(3);
    EXPECT_TRUE(wand.Activated().Value());
    doomed.GetObject().Destroy();
    Step(2);
    hand.GetObject().SetPosition({0, 1, 5});
    Step(3);
    EXPECT_FALSE(wand.Activated().Value());

    hand.GetObject().SetPosition({1.5f, 1, 3});
    Step(3);
    EXPECT_TRUE(wand.Activated().Value());
    EXPECT_TRUE(next.IsVisible());
}

TEST_F(InspectionDesk, ASprayHitsAtOnceAndThenOnlyWhenItsCooldownIsOver) {
    BaseSpray& spray = *desk->rack.items[1]->GetObject().Get<PepperSpray>();
    const Object& nozzle = spray.particlesMarker->particles.at(0)->GetObject();
    Object::Create("Passenger")
        .SetPosition(nozzle.Position() + nozzle.Forward())
        .SetLayer(Layer::Passenger)
        .Add<BoxCollider>(Vec3(0.4f));
    const auto& requests = Record(PassengerItemsProvider::ItemPassengerStateRequest());
    Step();

    spray.OnPress();
    Step(2);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].type, PassengerStateNames::Pepper);
    // The button stays down. Nothing new at 4.8 s and a second request by 5.2 s put the cooldown
    // at about 5 s; the 6 s after the release are longer than that, so a spray still running would
    // show.
    Advance(4800ms);
    EXPECT_EQ(requests.size(), 1u);
    Advance(400ms);
    EXPECT_EQ(requests.size(), 2u);

    spray.Release();
    Advance(6s);
    EXPECT_EQ(requests.size(), 2u);
}

TEST_F(InspectionDesk, AMissedDartIsTheOnlyOneOutUntilTheTaserReloadsTwoSecondsLater) {
    Taser& taser = desk->taser;
    const auto& reloads = Record(taser.OnReloaded());
    taser.Shoot();
    Advance(1s);
    // This shot falls in the reload and is ignored. Had it restarted the wait, the reload would
    // end near 3 s, yet it is checked at just over 2.1 s.
    taser.Shoot();
    Step();
    EXPECT_EQ(Scenes::FindComponents<TaserProjectile>().size(), 1u);
    EXPECT_TRUE(taser.Activated().Value());

    Advance(1100ms);
    EXPECT_EQ(reloads.size(), 1u);
    EXPECT_TRUE(Scenes::FindComponents<TaserProjectile>().empty());
    EXPECT_FALSE(taser.Activated().Value());
}

TEST_F(InspectionDesk, AnExplodedPinataSignalsOnceThenFallsSilentlyOutOfReachAndGoes) {
    Object& pinata = Assets::Find<ObjectTemplate>("items/pinata")->Instantiate(Pose{{0, 1.5f, 6}});
    auto& explosive = *pinata.Get<ExplodeOnCollision>();
    const auto& codes = Record(explosive.Code());
    // At 9 units a second the 1.5 to the floor take under 0.17 s, so the crash lies well inside
    // the 400 ms.
    explosive.rigidBody->SetKinematic(false).SetVelocity({0, -9, 0});
    Advance(400ms);
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_NE(codes[0], 0);
    EXPECT_FALSE(explosive.visual->IsActiveSelf());
    EXPECT_FALSE(pinata.Get<GrabInteractable>()->IsEnabled());

    // What is left bounces on for a while, without the pieces it lost.
    explosive.rigidBody->SetVelocity({0, 3, 0});
    Advance(1s);
    EXPECT_TRUE(pinata.IsActiveSelf());
    Advance(2s);
    // This reads the pinata through a plain reference, so it must be switched off and not
    // destroyed.
    EXPECT_FALSE(pinata.IsActiveSelf());
}

TEST_F(InspectionDesk, TheGlueGunKeepsItsLastFiveShotsAndIgnoresAPressWhileOneStreams) {
    Object& gun = Assets::Find<ObjectTemplate>("items/glue_gun")->Instantiate(Pose{{0, 1.5f, 6}});
    auto& hand = Object::Create("Hand").SetPosition({0, 1.5f, 6}).Add<Hand>();
    ASSERT_TRUE(hand.Select(*gun.Get<GrabInteractable>()));
    // One step between press and release makes a short pull; a shot goes on streaming after the
    // release, which is why the pull 300 ms later is ignored.
    const auto pull = [&] {
        hand.Activate();
        Step();
        hand.Deactivate();
    };

    pull();
    Advance(300ms);
    pull();
    EXPECT_EQ(Scenes::FindComponents<Glue>().size(), 1u);
    // Six more shots, each about 1 s after the last, make seven in all; the oldest two go, which
    // leaves five.
    for (int shot = 2; shot <= 7; ++shot) {
        Advance(1s);
        pull();
    }
    Advance(1s);
    EXPECT_EQ(Scenes::FindComponents<Glue>().size(), 5u);

    gun.Destroy();
    Step(2);
    EXPECT_TRUE(Scenes::FindComponents<Glue>().empty());
    EXPECT_TRUE(Scenes::FindComponents<GluePart>().empty());
}

TEST_F(InspectionDesk, GlueSticksWhereItMeetsThePassengerAndNotInsideHim) {
    Object& gun = Assets::Find<ObjectTemplate>("items/glue_gun")->Instantiate(Pose{{0, 1.5f, 6}});
    auto& hand = Object::Create("Hand").SetPosition({0, 1.5f, 6}).Add<Hand>();
    ASSERT_TRUE(hand.Select(*gun.Get<GrabInteractable>()));
    Step();
    const Object& nozzle = *gun.Get<GlueGun>()->spawnReference;
    constexpr float Depth = 0.3f;
    // Facing the way the nozzle points, he turns his back to the gun, so the struck face is at
    // local z = -Depth / 2 = -0.15. Glue that sank into him would sit nearer 0.
    auto& passenger = Object::Create("Passenger")
                          .SetLayer(Layer::Passenger)
                          .SetPosition(nozzle.Position() + nozzle.Forward() * 1.5f)
                          .SetRotation(LookRotation(nozzle.Forward()));
    passenger.Add<BoxCollider>(Vec3(0.6f, 1.6f, Depth));
    passenger.Add<RigidBody>().SetKinematic(true);
    const auto& requests = Record(PassengerItemsProvider::ItemPassengerStateRequest());
    Step();

    hand.Activate();
    Step();
    hand.Deactivate();
    Advance(2s);
    const auto parts = Scenes::FindComponents<GluePart>();
    ASSERT_EQ(parts.size(), 5u);
    for (const auto& part : parts) {
        ASSERT_EQ(part->GetObject().Parent(), Ref(passenger));
        EXPECT_NEAR(part->GetObject().LocalPosition().z, -Depth / 2, 0.01f);
    }
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].type, PassengerStateNames::Sticky);
}

TEST_F(InspectionDesk, AThrownBoomerangAsksForItsStateFliesAndFallsAgainOnceCaught) {
    Object& boomerang = Assets::Find<ObjectTemplate>("items/boomerang")->Instantiate(Pose{{0, 1.5f, 6}});
    auto& toy = *boomerang.Get<Boomerang>();
    auto& hand = Object::Create("Hand").SetPosition({0, 1.5f, 6}).Add<Hand>();
    const auto& requests = Record(PassengerItemsProvider::ItemPassengerStateRequest());
    auto& grip = *boomerang.Get<GrabInteractable>();
    Step();

    ASSERT_TRUE(hand.Select(grip));
    hand.Release(grip);
    // The hand never moved, so the throw is given as a velocity here, straight after the release.
    toy.rigidBody->SetKinematic(false).SetVelocity({0, 0, 6});
    Step(4);
    ASSERT_TRUE(toy.IsFlying());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].type, PassengerStateNames::Boomerang);
    EXPECT_FALSE(toy.rigidBody->useGravity);

    hand.GetObject().SetPosition(boomerang.Position());
    ASSERT_TRUE(hand.Select(grip));
    // The catch takes effect within Select: no step runs before the flight has ended and gravity
    // is back.
    EXPECT_FALSE(toy.IsFlying());
    EXPECT_TRUE(toy.rigidBody->useGravity);

    // Let go at rest, it only drops.
    hand.Release(grip);
    toy.rigidBody->SetKinematic(false).SetVelocity({});
    Step(4);
    EXPECT_FALSE(toy.IsFlying());
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(InspectionDesk, ABoomerangFliesOffAStepAfterItsReleaseWithTheThrowItHasThen) {
    Object& boomerang = Assets::Find<ObjectTemplate>("items/boomerang")->Instantiate(Pose{{0, 1.5f, 6}});
    auto& toy = *boomerang.Get<Boomerang>();
    auto& hand = Object::Create("Hand").SetPosition({0, 1.5f, 6}).Add<Hand>();
    const auto& requests = Record(PassengerItemsProvider::ItemPassengerStateRequest());
    auto& grip = *boomerang.Get<GrabInteractable>();
    Step();

    ASSERT_TRUE(hand.Select(grip));
    hand.Release(grip);
    toy.rigidBody->SetKinematic(false).SetVelocity({0, 0, 6});
    // Stops once the request is out, when the flight has not begun; the next step starts it.
    ASSERT_TRUE(AdvanceUntil([&] { return !requests.empty(); }, 200ms));
    EXPECT_FALSE(toy.IsFlying());

    // What the step since the release has made of the throw is what it flies with.
    const Vec3 from = boomerang.Position();
    // The throw turns from z to x between request and flight. Travel along x with none along z
    // shows that the velocity at take-off is used, not the one at release.
    toy.rigidBody->SetVelocity({4, 0, 0});
    Step();
    ASSERT_TRUE(toy.IsFlying());
    Advance(200ms);
    const Vec3 flown = boomerang.Position() - from;
    EXPECT_GT(flown.x, 0.1f);
    EXPECT_NEAR(flown.z, 0, 0.001f);
}

TEST_F(InspectionDesk, APremiumToolIsTakenInSinglePlayWithoutASessionToShowItIn) {
    auto& flamethrower = *desk->rack.items[0];
    auto& hand = Object::Create("Hand").SetPosition(flamethrower.GetObject().Position()).Add<Hand>();
    ASSERT_TRUE(hand.Select(*flamethrower.interactable));
    Step(3);
    hand.Release(*flamethrower.interactable);
    ASSERT_TRUE(hand.Select(*flamethrower.interactable));
    Step(3);
    EXPECT_TRUE(Logged(LogType::Error).empty());
    EXPECT_TRUE(Scenes::FindComponents<net::NetworkObject>().empty());
}

TEST_F(InspectionDesk, TheRackTurnsItsOfficerToWhereHeLooks) {
    // The eye hangs from the booth and not from the rig, so turning the rig does not turn it. The
    // pitch of 20 is dropped: the rig takes on the yaw of -60 alone.
    Scenes::FindObject("Eye")->SetRotation(Euler(20, -60, 0));
    desk->rack.Recenter();
    const Vec3 facing = Scenes::FindObject(foundation::PlayerRigName)->Forward();
    EXPECT_LT(glm::distance(facing, Euler(0, -60, 0) * axis::Forward), 0.001f);
}

TEST_F(InspectionDesk, AStampsMarkOnAPassengerGoesWithHimAndNotWithTheBodyThatIsUsedAgain) {
    auto& body = Object::Create("Body", [](Object& body) { body.SetLayer(Layer::Passenger); });
    auto& area = body.Add<passengers::PassengerStampAreaView>();
    const auto marks = [&] {
        return std::ranges::count_if(body.Children(), [](const Ref<Object>& child) {
            // Empty references and children already marked for destruction are not counted, so a
            // mark counts as gone as soon as its destruction is under way.
            return child && child->Name() == "Stamp mark" && !child->IsBeingDestroyed();
        });
    };
    Step();
    desk->denyStamp.StampPassenger(area, false);
    Step();
    EXPECT_EQ(marks(), 1);

    area.Remove();
    Step(2);
    EXPECT_EQ(marks(), 0);
    EXPECT_TRUE(body.IsActiveSelf());
}

/// The taser's, with a passenger's body whose chest stands in its line of fire.
class TaserAtABody : public InspectionDesk {
protected:
    TaserAtABody() {
        // The body is built asynchronously; waiting here means a test starts with a finished
        // passenger. The base fixture has registered the content by then, which the body template
        // needs.
        const auto& built = Record(body.Get<passengers::PassengerViewGeneration>()->Init(passenger, {}));
        EXPECT_TRUE(AdvanceUntil([&] { return !built.empty(); }));
        AddInLineOfFire("Chest", Layer::Passenger, 0.6f, 0.6f);
    }

    /// A box that far along the dart's way.
    void AddInLineOfFire(std::string name, int layer, float distance, float size) {
        // The dart leaves along the bore's up axis, not its forward one.
        const Object& bore = *taser.spawnReference;
        body.AddChild(std::move(name))
            .SetLayer(layer)
            .SetPosition(bore.Position() + bore.Up() * distance)
            .Add<BoxCollider>(Vec3(size));
    }

    Taser& taser = desk->taser;
    const std::shared_ptr<waves::PassengerData> passenger = Packer({});
    Object& body = Assets::Find<ObjectTemplate>("passengers/body")->Instantiate(Pose{{0, 0, -20}});
    const std::vector<Vec3>& scenery = Record(taser.OnTaserHitEnvironment());
    const std::vector<TaserHit>& struck = Record(taser.OnTaserHitPassenger());
};

TEST_F(TaserAtABody, ADartInAPassengersBodyWhileNobodyIsAtTheDeskIsAHitOnTheScenery) {
    const auto& requests = Record(PassengerItemsProvider::ItemPassengerStateRequest());
    Step();

    taser.Shoot();
    Advance(500ms);
    // With no passenger set as being inspected, a body is treated as scenery: one environment hit,
    // no request and no error.
    EXPECT_EQ(scenery.size(), 1u);
    EXPECT_TRUE(struck.empty());
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(Logged(LogType::Error).empty());
}

TEST_F(TaserAtABody, ADartGoesThroughWhatThePassengerAtTheDeskWearsAndStrikesHim) {
    // This is the same data the body was built for, which ties a hit on that body to the passenger
    // at the desk.
    passengers::PassengersLineProvider::PassengerBeingInspectedRepository()->Set(passenger);
    // The hat's centre is 0.2 along the way and the chest's is 0.6, so a dart that stopped at worn
    // items would never reach him.
    AddInLineOfFire("Top hat", Layer::WearableItem, 0.2f, 0.15f);
    Step();

    taser.Shoot();
    Advance(500ms);
    EXPECT_TRUE(scenery.empty());
    ASSERT_EQ(struck.size(), 1u);
    // The dart meets the Chest child, but the hit reports the root body.
    EXPECT_EQ(struck[0].body.Get(), &body);
}

}  // namespace
}  // namespace velmora::items
