#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/net/network_runner.h"
#include "engine/net/network_transform.h"
#include "engine/render/camera.h"
#include "foundation/assets/before_play_download.h"
#include "foundation/scene_service/scene_service.h"
#include "items/api/passenger_items.h"
#include "items/behaviours/explosives.h"
#include "items/behaviours/reactions.h"
#include "items/premium/premium_replica.h"
#include "items/replica/item_controllers.h"
#include "items/replica/luggage_replica.h"
#include "items/replica/passenger_item_replica.h"
#include "items/replica/tool_replicas.h"
#include "multiplayer/api/session.h"
#include "passengers/body/consumables.h"
#include "passengers/body/passenger_body.h"
#include "passengers/replica/booth_replicas.h"
#include "scenes/booth/layout.h"
#include "scenes/game.h"
#include "scenes/items/explosions.h"
#include "server/server.h"
#include "support/fake_session.h"
#include "support/game_test.h"
#include "support/offscreen_window.h"
#include "waves/looks/passenger_template_factory.h"

namespace velmora::items {
namespace {

using ::testing::ElementsAre;

/// What a hand would make of an item.
struct HeldItem final : AbstractItemController {
    // Hold and Pull set values that last until they are set again, while Signal pushes a code as
    // an event, so the same code sent twice is two events. A test can thus play a hand without a
    // grab.
    void Hold(bool value) { selected_.Set(value); }
    void Pull(bool value) { activated_.Set(value); }
    void Signal(std::uint8_t code) { code_.OnNext(code); }
};

/// Players of one session, each with a scene of his own, and a real relay between them.
class ItemReplicas : public GameTest {
protected:
    // Templates have to be registered before a test spawns them by name, and the Booth scene
    // before Join loads it, so it is all done here. The relay already exists by now, because
    // members are initialised before the constructor's body runs.
    ItemReplicas() {
        scenes::RegisterContent();
        // Runs anew at every load of the scene: one more runner, pointed at the same relay, goes
        // to the end of the list, where Join picks it up.
        Scenes::Register("Booth", [this](Object& scene) {
            runners.push_back(scene.AddChild("Runner").Add<net::NetworkRunner>(server->Url()));
        });
        // Selection, activation and deactivation are switched on and nothing else. The first test
        // depends on that: it lets the item go and expects the copies that follow events to stay
        // selected.
        Assets::RegisterTemplate("replicas/test/events", [](Object& copy) {
            copy.Add<net::NetworkObject>();
            auto& controller = copy.Add<RPCItemController>();
            controller.controlSelection = controller.controlActivation = controller.controlDeactivation = true;
        });
        Assets::RegisterTemplate("replicas/test/state", [](Object& copy) {
            copy.Add<net::NetworkObject>();
            copy.Add<NetworkedItemController>();
        });
        // The attachment point lies one level down, under Body and 1.7 above the root. Tests look
        // it up by name from the root, so the name has to match the one an item's copy looks for.
        Assets::RegisterTemplate("replicas/test/wearer", [](Object& wearer) {
            wearer.Add<net::NetworkObject>();
            wearer.AddChild("Body").AddChild("HeadAttachs", {0, 1.7f, 0});
        });
    }

    // Adds a player: loads one more Booth beside those already open, takes the runner it made and
    // waits until that runner is in the game. A session holds three players here, and no test
    // joins more.
    Ref<net::NetworkRunner> Join() {
        Scenes::Load("Booth", LoadSceneMode::Additive).Subscribe(subscriptions);
        // The scene has to be up before the next line, or back() would give the runner of the
        // player who joined before.
        Step();
        const auto runner = runners.back();
        runner->StartGame({.playerCount = 3});
        // An ASSERT returns from its function without a value, which cannot be done here, so a
        // player who fails to get in marks the test as failed and the test goes on.
        EXPECT_TRUE(Soon([&] { return runner->IsRunning(); }));
        return runner;
    }

    // Gives another player's copy of an object by looking its network id up at his runner, where
    // it is the same. It waits for the copy to exist and for nothing more: what a record brings
    // later, such as a mesh or a parent, the caller has to wait for himself.
    template <class T>
    Ref<T> CopyOf(const net::NetworkObject& object, const Ref<net::NetworkRunner>& at) {
        EXPECT_TRUE(Soon([&] { return bool(at->Find(object.Id())); }));
        return at->Find(object.Id())->GetObject().Get<T>();
    }

    // Constructed before the body of the fixture's constructor, with its data kept in the
    // directory of the test.
    std::optional<server::Server> server{server::ServerOptions{.dataDirectory = DataDirectory::Path()}};
    std::vector<Ref<net::NetworkRunner>> runners;
    // The controller shared by tests that need just one hand. Tests with several items at once
    // create their own HeldItem, so that a cue for one does not reach the other.
    HeldItem& item = Object::Create("Item").Add<HeldItem>();
};

/// With the game's own templates and catalogue.
class ItemReplicasScene : public ItemReplicas {
protected:
    // The catalogue has to be loaded before IdOf is called, since names are turned into ids from
    // it.
    ItemReplicasScene() { PassengerItemsProvider::PassengerItemsRepository()->LoadPointers(); }

    // The name must be one that the loaded catalogue has, because the pointer found is read at
    // once.
    static int IdOf(std::string_view name) {
        return PassengerItemsProvider::PassengerItemsRepository()->GetPointerForItemName(name)->id;
    }
};

TEST_F(ItemReplicas, StateReachesLateComersWhileEventsReachOnlyThoseWhoWereThere) {
    // Declarators are evaluated from left to right, so the owner joins first. The other tests rely
    // on the same order.
    const auto owner = Join(), early = Join();
    auto& events = owner->Spawn("replicas/test/events");
    auto& state = owner->Spawn("replicas/test/state");
    // Both kinds of copy listen to the same item, so any difference between them below comes from
    // how they pass things on and not from what was done.
    events.GetObject().Get<RPCItemController>()->AddItemController(item);
    state.GetObject().Get<NetworkedItemController>()->AddItemController(item);
    const auto earlyEvents = CopyOf<RPCItemController>(events, early);
    const auto earlyState = CopyOf<NetworkedItemController>(state, early);
    const auto& heard = Record(earlyEvents->Code());

    // The code is sent twice with the same value on purpose: events must not be merged, so the
    // early player has to hear 4 and 4. A copy that kept only the latest value could not tell the
    // two apart.
    item.Hold(true);
    item.Signal(4);
    item.Signal(4);
    ASSERT_TRUE(Soon([&] { return earlyState->Selected().Value() && heard.size() == 2; }));
    EXPECT_TRUE(earlyEvents->Selected().Value());
    EXPECT_THAT(heard, ElementsAre(4, 4));
    // The owner's copy keeps its first values: he has the real item.
    EXPECT_FALSE(state.GetObject().Get<NetworkedItemController>()->Selected().Value());

    // Joins after the hold and the codes, so it can know of them only what the relay or the state
    // itself still carries.
    const auto late = Join();
    const auto lateState = CopyOf<NetworkedItemController>(state, late);
    const auto lateEvents = CopyOf<RPCItemController>(events, late);
    EXPECT_TRUE(lateState->Selected().Value());
    // A code is a moment, and its moment has passed.
    EXPECT_THAT(Record(lateState->Code()), ElementsAre(0));
    // A new subscriber gets the value that the copy holds at that moment. The early copy saw the
    // codes and gives 4, while the late one above still has its initial 0.
    EXPECT_THAT(Record(earlyState->Code()), ElementsAre(4));
    EXPECT_FALSE(lateEvents->Selected().Value());

    // Without its flag a release is not followed.
    item.Hold(false);
    // Pulled after the release so that its arrival marks the time: once the newcomer has the
    // activation and his state copy has dropped the selection, the release has gone out, and an
    // event copy that still reads as selected has ignored it.
    item.Pull(true);
    ASSERT_TRUE(Soon([&] { return lateEvents->Activated().Value() && !lateState->Selected().Value(); }));
    EXPECT_TRUE(earlyEvents->Selected().Value());
}

TEST_F(ItemReplicas, APremiumToolsCopyIsHiddenFromItsHolderAndSpraysForTheOthers) {
    const auto owner = Join(), other = Join();
    // Placed away from the origin so that the distance check below shows the copy following the
    // tool and not just resting where it was spawned.
    auto& tool = Object::Create("Tool").SetPosition({1, 1, 2});
    auto& copy = owner->Spawn("replicas/tools/flamethrower");
    copy.GetObject().Get<PremiumItemReplica>()->Setup(item, tool);
    // Gives the setup time to take effect on the holder's side before his copy is looked at.
    Step(2);
    EXPECT_FALSE(copy.GetObject().Get<PremiumItemReplica>()->visual->IsActiveSelf());

    const auto theirs = CopyOf<PremiumItemReplica>(copy, other);
    const auto& jet = *theirs->GetObject().GetInChildren<ParticlesEffectsMarker>()->particles.at(0);
    ASSERT_TRUE(theirs->visual->IsActiveSelf());
    // The others hear it light up, roar and go out, as its holder does.
    const auto playing = [&](std::string_view key) {
        for (const auto& source : theirs->visual->GetAllInChildren<AudioSource>()) {
            if (source->IsPlaying() && source->Clip()->Name() == key) return true;
        }
        return false;
    };
    item.Hold(true);
    item.Pull(true);
    ASSERT_TRUE(Soon([&] { return jet.IsEmitting(); }));
    EXPECT_LT(glm::distance(theirs->GetObject().Position(), tool.Position()), 0.01f);
    // The loop is awaited first and the start checked straight after, so the test fails if
    // lighting up is cut off as the roar begins.
    ASSERT_TRUE(Soon([&] { return playing("fx/flame_loop"); }));
    EXPECT_TRUE(playing("fx/flame_start"));
    EXPECT_FALSE(playing("fx/flame_end"));

    item.Pull(false);
    ASSERT_TRUE(Soon([&] { return playing("fx/flame_end"); }));
    EXPECT_FALSE(playing("fx/flame_loop"));
    // The jet is checked after both the trigger and the hold are gone, so this does not tell
    // whether letting go of the trigger alone would stop it.
    item.Hold(false);
    ASSERT_TRUE(Soon([&] { return !jet.IsEmitting(); }));
}

TEST_F(ItemReplicasScene, ASuitcaseIsShownInItsModelAndColourAndAnUnknownModelAsTheFirst) {
    const auto owner = Join(), other = Join();
    auto& suitcase = Object::Create("Suitcase").SetPosition({2, 1, 0});
    auto& lid = suitcase.AddChild("Lid", {0, 0.2f, 0});
    const Color coral = Color::Hex(0xFF7F50);
    auto& copy = owner->Spawn("replicas/luggage", suitcase.GetPose());
    // No model has the number 99, so the copy falls back to the first one. That is what the two
    // parts counted below and the logged warning belong to.
    copy.GetObject().Get<LuggageReplica>()->SetUp(99, coral, suitcase, lid);
    Step();
    // The owner sees his real suitcase, so no parts are built under his own copy.
    EXPECT_FALSE(copy.GetObject().GetInChildren<LuggageReplicaPart>());

    const auto theirs = CopyOf<LuggageReplica>(copy, other);
    const auto parts = theirs->GetObject().GetAllInChildren<LuggageReplicaPart>();
    ASSERT_EQ(parts.size(), 2u);
    for (const auto& part : parts) EXPECT_EQ(part->luggageRenderers.at(0)->OwnMaterial()->color, coral);
    // The order of the parts matters here: the first hangs on the cover, which follows the lid,
    // and the second on the root, which follows the suitcase.
    EXPECT_EQ(parts[0]->GetObject().Parent(), Ref(theirs->coverTransform->GetObject()));
    EXPECT_EQ(parts[1]->GetObject().Parent(), Ref(theirs->GetObject()));
    EXPECT_FALSE(Logged(LogType::Warning).empty());

    suitcase.SetPosition({3, 1, 0});
    ASSERT_TRUE(Soon([&] { return glm::distance(theirs->GetObject().Position(), Vec3(3, 1, 0)) < 0.01f; }));
    owner->Despawn(copy);
    // A reference reads as false once its object is gone, which shows that despawning at the owner
    // removes the copy at the other player too.
    EXPECT_TRUE(Soon([&] { return !theirs; }));
}

TEST_F(ItemReplicasScene, AWornItemHangsOnItsWearerUntilItIsTakenAndThenFollowsIt) {
    const auto owner = Join(), other = Join();
    auto& wearer = owner->Spawn("replicas/test/wearer", Pose{{0, 0, 5}});
    // This is just where the wearer's head is: his root at (0, 0, 5) and the attachment point 1.7
    // above it.
    auto& hat = Object::Create("Hat").SetPosition({0, 1.7f, 5});
    auto& copy = owner->Spawn("replicas/items/item");
    auto& mine = *copy.GetObject().Get<PassengerItemReplica>();
    mine.SetUp(IdOf("top_hat"), hat);
    // The wearer is named by network id and not by object, since each player has to find his own
    // copy of him.
    mine.SetParent(wearer.Id());
    Step();

    const auto theirs = CopyOf<PassengerItemReplica>(copy, other);
    const Ref<Object> head = CopyOf<net::NetworkObject>(wearer, other)->GetObject().Find("HeadAttachs");
    // The parent and the mesh are awaited together because either may come later than the copy
    // itself. The mesh is what makes the item visible to the others.
    ASSERT_TRUE(Soon([&] { return theirs->GetObject().Parent() == head && theirs->meshFilter->Get<Renderer>(); }));
    EXPECT_FALSE(mine.meshFilter->IsActiveSelf());

    // From here the copy should leave the head and follow the hat again. The hat is then moved
    // well away, so that a copy still hanging on the wearer could not pass the distance check.
    mine.RPC_Detach();
    hat.SetPosition({1, 1, 4});
    ASSERT_TRUE(Soon([&] { return glm::distance(theirs->GetObject().Position(), Vec3(1, 1, 4)) < 0.01f; }));
    EXPECT_NE(theirs->GetObject().Parent(), head);
}

TEST_F(ItemReplicasScene, AThingHeldBeforeTheLensIsSeenByTheOthersWhereItsHandShowsIt) {
    const auto owner = Join(), other = Join();
    auto& hand = Object::Create("Hand").Add<Hand>(HandSide::Left);
    // The hand has two points: the real item goes to attachPoint, and the others are shown the
    // item at shownAttachPoint. They are set far apart and turned differently, so the two cannot
    // be mistaken for each other.
    hand.attachPoint = Object::Create("Before the lens").SetPosition({0, 1.6f, 0.1f});
    hand.shownAttachPoint = Object::Create("In the palm").SetPose({{-0.1f, 1.2f, 0.4f}, Euler(0, 90, 0)});
    auto& bottle = Object::Create("Bottle").SetPosition({0.5f, 1, 0.6f});
    bottle.Add<GrabInteractable>();
    auto& copy = owner->Spawn("replicas/items/item");
    copy.GetObject().Get<PassengerItemReplica>()->SetUp(IdOf("top_hat"), bottle);
    const auto theirs = CopyOf<PassengerItemReplica>(copy, other);
    // Before the grab the copy simply follows the bottle, which gives a known start for the change
    // that follows.
    ASSERT_TRUE(Soon([&] { return glm::distance(theirs->GetObject().Position(), bottle.Position()) < 0.01f; }));

    ASSERT_TRUE(hand.Select(*bottle.Get<GrabInteractable>()));
    ASSERT_TRUE(Soon([&] { return glm::distance(theirs->GetObject().Position(), Vec3(-0.1f, 1.2f, 0.4f)) < 0.01f; }));
    // The copy is in the palm at (-0.1, 1.2, 0.4) while the real bottle stays before the lens at
    // (0, 1.6, 0.1). Showing it to the others elsewhere must not move it for its holder.
    EXPECT_LT(glm::distance(bottle.Position(), Vec3(0, 1.6f, 0.1f)), 0.01f);
    // The first point is not turned, so the bottle's own rotation is also its rotation relative to
    // that point. Carried over to the palm, which is turned by 90 about the vertical, it becomes
    // that turn times the bottle's rotation.
    EXPECT_LT(Angle(theirs->GetObject().Rotation(), Euler(0, 90, 0) * bottle.Rotation()), 1);

    // Let go, it is where it is.
    hand.Release(*bottle.Get<GrabInteractable>());
    bottle.SetPosition({0.5f, 1, 0.6f});
    EXPECT_TRUE(Soon([&] { return glm::distance(theirs->GetObject().Position(), bottle.Position()) < 0.01f; }));
}

TEST_F(ItemReplicasScene, AWornItemsCopyThatGoesBeforeItsRecordIsReadIsLeftAlone) {
    const auto owner = Join(), other = Join();
    auto& wearer = owner->Spawn("replicas/test/wearer");
    auto& copy = owner->Spawn("replicas/items/item");
    auto& mine = *copy.GetObject().Get<PassengerItemReplica>();
    mine.SetUp(IdOf("top_hat"), Object::Create("Hat"));
    mine.SetParent(wearer.Id());
    // Waits for the bare copies and not for the parent or the mesh, so that the session can be
    // ended while the record is still to be read.
    ASSERT_TRUE(Soon([&] { return other->Find(copy.Id()) && other->Find(wearer.Id()); }));

    // The record comes a frame later, when the copy has gone with the session: an exception would fail the test.
    const auto theirs = other->Find(copy.Id())->GetObject().Get<PassengerItemReplica>();
    other->Shutdown();
    // Lets the frame pass in which the record would have been read, so that a late read on a
    // destroyed copy would show up here.
    Step(3);
    EXPECT_FALSE(theirs);
}

TEST_F(ItemReplicasScene, AWornHatHangsOnThePassengersCopyWhereHisThingsAreWorn) {
    const auto owner = Join(), other = Join();
    auto& wearer = owner->Spawn("replicas/passenger", Pose{{0, 0, 5}});
    auto& copy = owner->Spawn("replicas/items/item");
    auto& mine = *copy.GetObject().Get<PassengerItemReplica>();
    mine.SetUp(IdOf("top_hat"), Object::Create("Hat"));
    mine.SetParent(wearer.Id());

    const auto theirs = CopyOf<PassengerItemReplica>(copy, other);
    const Ref<Object> point = CopyOf<net::NetworkObject>(wearer, other)->GetObject().Find("HeadAttachs");
    // Asserted before it is used: the next line goes through the point to its parent.
    ASSERT_TRUE(point);
    EXPECT_EQ(point->Parent()->Name(), "Wearables");
    EXPECT_TRUE(Soon([&] { return theirs->GetObject().Parent() == point; }));
}

TEST_F(ItemReplicasScene, AWornItemMovesToItsWearersNewCopyAlsoForANewcomerWhoHearsOfItFirst) {
    const auto owner = Join(), early = Join();
    // Finds the head of the passenger's copy at a given player. It waits for that copy through
    // CopyOf, so it can be used before the copy has arrived.
    const auto headOf = [&](const net::NetworkObject& wearer, const Ref<net::NetworkRunner>& at) {
        return Ref(CopyOf<net::NetworkObject>(wearer, at)->GetObject().Find("HeadAttachs"));
    };
    auto& before = owner->Spawn("replicas/passenger", Pose{{0, 0, 5}});
    auto& copy = owner->Spawn("replicas/items/item");
    auto& mine = *copy.GetObject().Get<PassengerItemReplica>();
    mine.SetUp(IdOf("top_hat"), Object::Create("Hat"));
    mine.SetParent(before.Id());
    const auto seen = CopyOf<PassengerItemReplica>(copy, early);
    ASSERT_TRUE(Soon([&] { return seen->GetObject().Parent() == headOf(before, early); }));

    // His look changes: a copy of him in the new look takes the hat, and the old copy goes without it.
    auto& after = owner->Spawn("replicas/passenger", Pose{{0, 0, 5}});
    // The hat is handed over before the old copy is despawned. In the other order it would still
    // be hanging on an object that is being destroyed.
    mine.SetParent(after.Id());
    owner->Despawn(before);
    const auto head = headOf(after, early);
    // The copy is tested before it is used, because a hat that had gone down with its old wearer
    // would leave an empty reference. That has to count as a failure and not as a crash.
    EXPECT_TRUE(Soon([&] { return seen && seen->GetObject().Parent() == head; }));

    // The relay tells a newcomer of the hat before its wearer, whose copy is younger.
    const auto late = Join();
    const auto lateSeen = CopyOf<PassengerItemReplica>(copy, late);
    const auto lateHead = headOf(after, late);
    EXPECT_TRUE(
        Soon([&] { return lateSeen->GetObject().Parent() == lateHead && lateSeen->meshFilter->Get<Renderer>(); }));
}

/// In the match scene: what a body sends of itself goes through the owner's runner.
class ItemReplicasInAMatch : public ItemReplicasScene {
protected:
    // Empty scenes stand in under the names that loading the match goes through, and the assets
    // needed before play are reported as finished so that nothing waits for a download. The
    // session is put in place before the scene is loaded, so that it is there for whatever asks
    // for it.
    ItemReplicasInAMatch() {
        using namespace foundation;
        for (const auto name : {"Loading", scene_names::Multiplayer, scene_names::LobbyV2})
            Scenes::Register(name, [](Object&) {});
        ShelvablesHelperProvider::GetShelvablesLoadState()->BeforePlayAssetsCompleted.Finish({});
        multiplayer::KinetraNetworkingProvider::SetNetworkRunnerService(session);
        NimbelSceneManagerProvider::GetSceneManagerService()->LoadScene(scene_names::Multiplayer);
        Advance(5s);
    }

    // A test has to set its runner to the owner's before it creates passengers or items, since
    // their copies are spawned through it.
    std::shared_ptr<FakeSession> session = std::make_shared<FakeSession>(true);
};

TEST_F(ItemReplicasInAMatch, TheClownsBalloonHangsFromHisCopysHandFromTheStartUntilItIsTaken) {
    const auto owner = Join(), other = Join();
    session->runner.Set(owner);
    auto& clown = Assets::Get<ObjectTemplate>("passengers/characters/clown")->Instantiate(Object::Create("Gate"));
    clown.SetPosition({0, 0, 5});
    const auto body = clown.Get<passengers::PassengerViewGeneration>();
    body->Init(std::make_shared<waves::PassengerData>(
                   waves::PassengerTemplateFactory::SpecialCharacter(waves::CharacterThemeConfig::Load("clown"), "1")),
               {}, {.instantSpawn = true})
        .Subscribe(subscriptions);
    // The id stays 0 until the body's copy has been spawned, and it is needed below to find that
    // copy at the other player.
    ASSERT_TRUE(Soon([&] { return body->replicaOwnerId != 0; }));
    const Ref<Object> balloon = clown.Find("balloon");

    // His copy carries it as he does, before anybody has touched it.
    const auto knot = CopyOf<net::NetworkObject>(*owner->Find(body->replicaOwnerId), other)->GetObject().Find("Knot");
    ASSERT_TRUE(knot);
    Ref<PassengerItemReplica> theirs;
    // The balloon's copy is searched for under the knot and nowhere else, so finding it also
    // proves that it hangs from the hand. The search is repeated because the copy, its parent and
    // its mesh come one after another.
    ASSERT_TRUE(Soon([&] {
        theirs = knot->GetInChildren<PassengerItemReplica>();
        return theirs && theirs->meshFilter->Get<Renderer>();
    }));
    EXPECT_TRUE(Soon([&] { return glm::distance(theirs->GetObject().Position(), balloon->Position()) < 0.02f; }))
        << glm::distance(theirs->GetObject().Position(), balloon->Position());
    // Compares where the two balloons point their upper ends. A turn about the balloon's own axis
    // makes no difference to this and is not checked.
    EXPECT_LT(glm::distance(theirs->GetObject().Rotation() * axis::Up, balloon->Rotation() * axis::Up), 0.01f);

    // Taken, it goes where the officer takes it.
    balloon->Get<PassengerWearableItem>()->Throw();
    // Moved out from under the clown first, so that the position set next is the balloon's own and
    // no longer goes with him.
    balloon->SetParent(balloon->SceneRoot());
    balloon->SetPosition({1, 1, 3});
    ASSERT_TRUE(Soon([&] { return theirs->GetObject().Parent() != knot; }));
    EXPECT_TRUE(Soon([&] { return glm::distance(theirs->GetObject().Position(), Vec3(1, 1, 3)) < 0.02f; }));
}

TEST_F(ItemReplicasInAMatch, ACarriedBalloonIsShownToTheOthersOnlyOnceItsPassengerHasIt) {
    const auto owner = Join(), other = Join();
    session->runner.Set(owner);
    auto& balloon = Assets::Get<ObjectTemplate>("items/balloon")->Instantiate(Object::Create("Shelf"));
    // Counts over the scenes of both players, since they share one process. A balloon that is
    // shown properly therefore counts at least twice: the owner's copy and the other player's.
    const auto copies = [] { return Scenes::FindComponents<PassengerItemReplica>().size(); };
    const auto spawner = balloon.Get<PassengerWearableItemReplicaSpawner>();
    ASSERT_TRUE(spawner);
    Advance(1s);
    // Thrown while nobody carries it, which must not bring out a copy. The second before and the
    // second after give a wrong spawn time to appear.
    balloon.Get<PassengerWearableItem>()->Throw();
    Advance(1s);
    EXPECT_FALSE(spawner->IsEnabled());
    EXPECT_EQ(copies(), 0u);

    // Giving the balloon to its passenger is what switches the spawner on. A step follows so that
    // the spawner is running before the throw.
    balloon.Get<PassengerCaringObjectView>()->Init({});
    EXPECT_TRUE(spawner->IsEnabled());
    Step();
    balloon.Get<PassengerWearableItem>()->Throw();
    EXPECT_TRUE(Soon([&] { return copies() >= 2; })) << "his and the other player's";
}

TEST_F(ItemReplicasScene, ADenyStampIsRedToTheOthersAndUnseenByItsOwner) {
    const auto owner = Join(), other = Join();
    auto& stamp = Object::Create("Stamp");
    Subject<> stamped;
    auto& copy = owner->Spawn("replicas/tools/stamp");
    auto& mine = *copy.GetObject().Get<StampReplica>();
    // The last argument chooses the deny stamp, so the others see the red mesh in place of the
    // usual visual. The owner sees neither, as he has the real stamp.
    mine.SetUp(stamp, stamped, true);
    const auto theirs = CopyOf<StampReplica>(copy, other);
    EXPECT_FALSE(mine.visual->IsActiveSelf() || mine.redStampMesh->IsActiveSelf());
    EXPECT_TRUE(theirs->redStampMesh->IsActiveSelf());
    EXPECT_FALSE(theirs->visual->IsActiveSelf());
}

TEST_F(ItemReplicasScene, ADartsImpactIsShownToTheOthersAloneAndTheNextReplacesIt) {
    const auto owner = Join(), other = Join();
    auto& copy = owner->Spawn("replicas/tools/taser");
    auto& mine = *copy.GetObject().Get<TaserReplica>();
    mine.SetUp(Object::Create("Taser"), item);
    const auto theirs = CopyOf<TaserReplica>(copy, other);

    // The arguments are whether somebody was hit, the point of impact and the network id of the
    // one who was struck, with 0 for nobody the sparks should stick to.
    mine.RpcOnTaserImpact(true, {0, 1, 3}, 0);
    Step();
    EXPECT_FALSE(mine.line1->GetObject().IsActiveSelf());
    ASSERT_TRUE(Soon([&] { return theirs->impactParticles->IsActiveSelf(); }));
    // The line ends at the point of impact, which lets the test tell one shot from the next.
    EXPECT_EQ(theirs->line1->points.back(), Vec3(0, 1, 3));

    Advance(1500ms);
    // A miss: the line moves to the new point, but the sparks of the first shot have to go.
    mine.RpcOnTaserImpact(false, {2, 1, 3}, 0);
    ASSERT_TRUE(Soon([&] { return theirs->line1->points.back() == Vec3(2, 1, 3); }));
    EXPECT_FALSE(theirs->impactParticles->IsActiveSelf());
    Advance(1500ms);
    // About 3 seconds after the first shot but 1.5 after the second the line is still there, so
    // the first shot's hiding must have been called off. With 600 ms more, some 2.1 seconds after
    // the second shot, it has gone.
    EXPECT_TRUE(theirs->line1->GetObject().IsActiveSelf());
    Advance(600ms);
    EXPECT_FALSE(theirs->line1->GetObject().IsActiveSelf());
}

TEST_F(ItemReplicasScene, SparksOnAStruckPassengerWhoLeavesStayWithTheTaser) {
    const auto owner = Join(), other = Join();
    auto& copy = owner->Spawn("replicas/tools/taser");
    auto& mine = *copy.GetObject().Get<TaserReplica>();
    mine.SetUp(Object::Create("Taser"), item);
    const auto theirs = CopyOf<TaserReplica>(copy, other);
    auto& struck = owner->Spawn("replicas/test/wearer", {Vec3(0, 0, 3)});
    const auto body = CopyOf<net::NetworkObject>(struck, other);

    // With the id of the struck passenger the sparks go to his copy, which is about to be
    // destroyed.
    mine.RpcOnTaserImpact(true, {0, 1, 3}, struck.Id());
    ASSERT_TRUE(Soon([&] { return theirs->impactParticles->IsActiveSelf(); }));
    // He is taken away while the sparks are still on him, and the call to hide them comes after.
    owner->Despawn(struck);
    ASSERT_TRUE(Soon([&] { return !body; }));
    // Longer than an impact is shown, so the call that hides the sparks has come by the time they
    // are checked.
    Advance(2500ms);
    ASSERT_TRUE(theirs->impactParticles);
    EXPECT_FALSE(theirs->impactParticles->IsActiveSelf());

    // A second impact shows that the sparks are still usable and not merely still there: they
    // light up again at the new point.
    mine.RpcOnTaserImpact(true, {1, 1, 3}, 0);
    ASSERT_TRUE(Soon([&] { return theirs->impactParticles->IsActiveSelf(); }));
    EXPECT_EQ(theirs->impactParticles->Position(), Vec3(1, 1, 3));
}

TEST_F(ItemReplicasScene, AnItemsJetAndSoundsComeWithItsCopyAndSprayWhileItsHolderSprays) {
    const auto owner = Join(), other = Join();
    auto& copy = owner->Spawn("replicas/items/item");
    copy.GetObject().Get<PassengerItemReplica>()->SetUp(IdOf("water_pistol"), Object::Create("Pistol"));
    copy.GetObject().Get<MultiplayerItemController>()->AddItemController(item);
    const auto theirs = CopyOf<PassengerItemReplica>(copy, other);
    // The jet hangs under the mesh and comes with the item's record, so its presence also tells
    // that the record has been read.
    ASSERT_TRUE(Soon([&] { return bool(theirs->meshFilter->GetInChildren<ParticleSystem>()); }));
    const auto jet = theirs->meshFilter->GetInChildren<ParticleSystem>();
    EXPECT_FALSE(jet->IsEmitting());
    const auto sounds = theirs->GetObject().GetInChildren<MultiplayerPropagatorAudioView>();
    ASSERT_TRUE(sounds);
    EXPECT_EQ(sounds->onGrabList.size(), 1u);

    item.Hold(true);
    item.Pull(true);
    ASSERT_TRUE(Soon([&] { return jet->IsEmitting(); }));
    // The trigger is still pulled here. Letting the item go has to stop the jet by itself.
    item.Hold(false);
    ASSERT_TRUE(Soon([&] { return !jet->IsEmitting(); }));
    // The sample that the jet was taken from is gone, and did nothing.
    EXPECT_FALSE(Scenes::FindObject("Item sample"));
    EXPECT_TRUE(Logged(LogType::Error).empty());
}

TEST_F(ItemReplicasScene, ACamerasCopyFlashesAsItsHolderTakesAPictureAndACrucifixsGlittersAsItIsTaken) {
    const auto owner = Join(), other = Join();
    HeldItem& cross = Object::Create("Cross").Add<HeldItem>();
    Ref<PassengerItemReplica> mine;
    // Spawns an item's copy, ties it to the given hand and returns the other player's view of it.
    // It also leaves the owner's copy in mine, so after the two calls below that is the
    // crucifix's.
    const auto copyOf = [&](std::string_view name, HeldItem& hand) {
        auto& copy = owner->Spawn("replicas/items/item");
        mine = copy.GetObject().Get<PassengerItemReplica>();
        mine->SetUp(IdOf(name), Object::Create(std::string(name)));
        copy.GetObject().Get<MultiplayerItemController>()->AddItemController(hand);
        return CopyOf<PassengerItemReplica>(copy, other);
    };
    const auto camera = copyOf("camera", item), crucifix = copyOf("crucifix", cross);
    // Gives null until the record has brought the burst, so that it can be polled.
    const auto burstOf = [](const Ref<PassengerItemReplica>& copy) {
        const auto burst = copy->meshFilter->Find("Burst");
        return burst ? burst->GetInChildren<ParticleSystem>() : nullptr;
    };
    ASSERT_TRUE(Soon([&] { return burstOf(camera) && burstOf(crucifix); }));
    const auto flash = burstOf(camera), glitter = burstOf(crucifix);
    // Each copy plays its own item's burst on its own cue, and the holder sees the real item's.
    EXPECT_EQ(camera->meshFilter->GetAllInChildren<ItemPlayParticle>().size(), 1u);
    EXPECT_EQ(crucifix->meshFilter->GetAllInChildren<ItemPlayParticle>().size(), 1u);
    EXPECT_FALSE(mine->meshFilter->Find("Burst"));

    // The glitter shows once as the copy takes over the crucifix's held state.
    ASSERT_TRUE(Soon([&] { return glitter->IsAlive(); }));
    // The first glitter has to die out before anything is cued, or it would be taken for an answer
    // to the hand.
    ASSERT_TRUE(Soon([&] { return !glitter->IsAlive(); }));
    item.Hold(true);
    // Holding the camera must not set off the flash. A full second is allowed for a wrong one to
    // show.
    Advance(1s);
    EXPECT_FALSE(flash->IsAlive());
    item.Pull(true);
    ASSERT_TRUE(Soon([&] { return flash->IsAlive(); }));
    EXPECT_FALSE(glitter->IsAlive());

    cross.Hold(true);
    ASSERT_TRUE(Soon([&] { return glitter->IsAlive(); }));
    ASSERT_TRUE(Soon([&] { return !glitter->IsAlive(); }));
    // The crucifix glitters when it is let go as well as when it is taken, so the last burst is
    // waited out before this.
    cross.Hold(false);
    EXPECT_TRUE(Soon([&] { return glitter->IsAlive(); }));
    EXPECT_TRUE(Logged(LogType::Error).empty());
}

TEST_F(ItemReplicasScene, TheFlashAndTheGlitterOfACopyAreSeenByTheOthers) {
    struct Case {
        std::string item;
        /// What its holder does to it.
        std::function<void(HeldItem&)> cue;
        /// From the copy to the eye that looks at it.
        Vec3 sightline;
        std::string shot;
        int leastChangedPixels;
    };
    // The least counts differ because the views do. 8000 of the 921600 pixels in a 1280 by 720
    // shot is a little under one per cent, for a flash seen from half a metre or so, while 20 are
    // enough for small sparkles seen from the next gate.
    const std::vector<Case> cases{
        {"camera", [](HeldItem& hand) { hand.Pull(true); }, {0.1f, 0.1f, -0.5f}, "camera_copy_flash", 8000},
        // From the next gate: what its holder sees sparkle in miniature sparkles as large on the whole copy.
        {"crucifix",
         [](HeldItem& hand) { hand.Hold(true); },
         {-scenes::layout::BoothWidth, 0, -1},
         "crucifix_copy_glitter",
         20},
    };
    // The holder has it before his eyes.
    constexpr Vec3 Held{0, 1.6f, 0};
    const auto owner = Join(), other = Join();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.item);
        HeldItem& hand = Object::Create("Hand").Add<HeldItem>();
        auto& copy = owner->Spawn("replicas/items/item");
        copy.GetObject().Get<PassengerItemReplica>()->SetUp(IdOf(each.item), Object::Create("Held").SetPosition(Held));
        copy.GetObject().Get<MultiplayerItemController>()->AddItemController(hand);
        const auto theirs = CopyOf<PassengerItemReplica>(copy, other);
        ASSERT_TRUE(Soon([&] { return bool(theirs->meshFilter->Find("Burst")); }));
        const auto& burst = *theirs->meshFilter->Find("Burst")->GetInChildren<ParticleSystem>();
        auto& eye = Object::Create("Eye").SetPosition(Held + each.sightline).LookAt(Held);
        eye.Add<Camera>();
        // A burst can go off as the copy takes over its state. It has to be over before the first
        // picture, or its particles would be in both and cancel out.
        ASSERT_TRUE(Soon([&] { return burst.ParticleCount() == 0; }));

        const OffscreenWindow window(1280, 720);
        const Image before = window.Shoot(each.item + "_copy");
        each.cue(hand);
        ASSERT_TRUE(Soon([&] { return burst.ParticleCount() > 0; }));
        // The first particles have just been born. A few more frames let them become visible.
        Step(4);
        const Image during = window.Shoot(each.shot);
        int changed = 0;
        for (int y = 0; y < during.Height(); ++y) {
            for (int x = 0; x < during.Width(); ++x) {
                // Channels are widened to signed integers before they are subtracted: 10 minus 30
                // gives -20, and then 20. A pixel counts when its most changed colour channel
                // differs by more than 24, so that one does not, and alpha is left out.
                const glm::ivec4 difference = glm::abs(glm::ivec4(during.At(x, y)) - glm::ivec4(before.At(x, y)));
                changed += std::max({difference.r, difference.g, difference.b}) > 24;
            }
        }
        EXPECT_GE(changed, each.leastChangedPixels);
        // The eye and the copy go before the next case, whose pictures must be taken by its own
        // camera of its own item.
        eye.Destroy();
        owner->Despawn(copy);
        Step();
    }
}

TEST_F(ItemReplicasScene, FoodsCopyBringsItsCrumbsWithItsRecordAndVanishesWhenEatenUnlessBitten) {
    const auto owner = Join(), other = Join();
    Object& bread = Assets::Get<ObjectTemplate>("items/baguette")->Instantiate(Object::Create("Desk"));
    const auto spawner = bread.Get<ConsumablePassengerItemReplicaSpawner>();
    ASSERT_TRUE(spawner);
    const auto plain = bread.Get<ControllablePassengerItemReplicaSpawner>();
    // The plain spawner has to be absent or off, or the bread would be given a second copy beside
    // the one that knows how to be eaten.
    EXPECT_TRUE(!plain || !plain->IsEnabled());
    auto& trigger = *bread.Get<passengers::ConsumeTrigger>();
    ASSERT_EQ(spawner->consumableTrigger, Ref(trigger));

    // What the spawner does once the copy is spawned.
    auto& copy = owner->Spawn(spawner->replica);
    copy.GetObject().Get<PassengerItemReplica>()->SetUp(IdOf("baguette"), *spawner->visual);
    copy.GetObject().Get<passengers::ConsumableReplica>()->SetUp(trigger);
    const auto theirs = CopyOf<passengers::ConsumableReplica>(copy, other);
    // The crumbs come from the record, which arrives after the copy.
    const auto crumbs = [&] {
        for (const auto& system : theirs->GetObject().GetAllInChildren<ParticleSystem>(Inactive::Include)) {
            if (system->GetObject().Parent() == Ref(theirs->GetObject())) return true;
        }
        return false;
    };
    ASSERT_TRUE(Soon(crumbs));
    EXPECT_TRUE(theirs->visual->IsActiveSelf());

    trigger.Consume();
    // Nothing should change here, so a fixed number of frames is given instead of waiting for a
    // condition. The bread comes with keepOnConsume set, which makes this a bite.
    Step(20);
    EXPECT_TRUE(theirs->visual->IsActiveSelf());
    // The same trigger is now told not to keep the food, so the next time it is consumed the
    // copy's visual has to disappear.
    trigger.keepOnConsume = false;
    trigger.Consume();
    EXPECT_TRUE(Soon([&] { return !theirs->visual->IsActiveSelf(); }));
    EXPECT_TRUE(Logged(LogType::Error).empty());
}

TEST_F(ItemReplicasScene, AnExplosivesCopyGoesOffForTheOthersWhenItsOwnerSignalsAKnownCode) {
    const auto owner = Join(), other = Join();
    Object& pinata = Assets::Get<ObjectTemplate>("items/pinata")->Instantiate(Object::Create("Desk"));
    const auto spawner = pinata.Get<MultiControllerPassengerItemReplicaSpawner>();
    ASSERT_TRUE(spawner);
    const auto plain = pinata.Get<ControllablePassengerItemReplicaSpawner>();
    EXPECT_TRUE(!plain || !plain->IsEnabled());
    // The code comes from the explosive, the rest from the hand.
    ASSERT_EQ(spawner->itemControllers.size(), 2u);
    EXPECT_EQ(spawner->itemControllers.front().Get(), pinata.Get<ExplodeOnCollision>().Get());

    auto& copy = owner->Spawn(spawner->replica);
    copy.GetObject().Get<PassengerItemReplica>()->SetUp(IdOf("pinata"), *spawner->visual);
    // The test's own controller takes the place of the two that the spawner lists, so that codes
    // can be sent without a real collision.
    copy.GetObject().Get<MultiplayerItemController>()->AddItemController(item);
    const auto theirs = CopyOf<PassengerItemReplica>(copy, other);
    ASSERT_TRUE(Soon([&] { return bool(theirs->meshFilter->Get<Renderer>()); }));

    constexpr std::uint8_t Unknown = 200;
    item.Signal(Unknown);
    // An unknown code must neither hide the copy nor make an explosion, and ten frames give either
    // the time to happen.
    Step(10);
    EXPECT_TRUE(theirs->GetObject().IsActiveSelf());
    EXPECT_FALSE(Scenes::FindObject("Pinata explosion"));

    item.Signal(scenes::PinataExplosion().code);
    // The copy is hidden and not destroyed when it goes off, which is why it can still be
    // despawned in the ordinary way below.
    ASSERT_TRUE(Soon([&] { return !theirs->GetObject().IsActiveSelf(); }));
    EXPECT_TRUE(Scenes::FindObject("Pinata explosion"));
    // Its owner sees the real one go off, and his copy stays as it was.
    EXPECT_TRUE(copy.GetObject().IsActiveSelf());
    owner->Despawn(copy);
    EXPECT_TRUE(Soon([&] { return !theirs; }));
    EXPECT_TRUE(Logged(LogType::Error).empty());
}

TEST_F(ItemReplicasScene, APeersUnknownItemIsLeftUnseenWithAWarning) {
    const auto owner = Join(), other = Join();
    auto& copy = owner->Spawn("replicas/items/item");
    // No item has a negative id, so the other player cannot resolve this one. His copy must stay
    // without a renderer and log a warning that names the id, and not an error.
    copy.GetObject().Get<PassengerItemReplica>()->SetUp(-7, Object::Create("Thing"));
    const auto theirs = CopyOf<PassengerItemReplica>(copy, other);
    Step(5);
    EXPECT_FALSE(theirs->meshFilter->Get<Renderer>());
    EXPECT_TRUE(Logged(LogType::Error).empty());
    EXPECT_THAT(Logged(LogType::Warning), testing::Contains(testing::HasSubstr("-7")));
}

}  // namespace
}  // namespace velmora::items
