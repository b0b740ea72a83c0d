#include <thread>

#include "engine/assets/assets.h"
#include "engine/net/network_runner.h"
#include "engine/net/network_transform.h"
#include "items/premium/premium_replica.h"
#include "items/replica/item_controllers.h"
#include "scenes/game.h"
#include "server/server.h"
#include "support/game_test.h"

namespace velmora::items {
namespace {

using ::testing::ElementsAre;

/// What a hand would make of an item.
struct HeldItem final : AbstractItemController {
    void Hold(bool value) { selected_.Set(value); }
    void Pull(bool value) { activated_.Set(value); }
    void Signal(std::uint8_t code) { code_.OnNext(code); }
};

/// Players of one session, each with a scene of his own, and a real relay between them.
class ItemReplicas : public GameTest {
protected:
    ItemReplicas() {
        scenes::RegisterContent();
        Scenes::Register("Booth", [this](Object& scene) {
            runners.push_back(scene.AddChild("Runner").Add<net::NetworkRunner>(server->Url()));
        });
        Assets::RegisterTemplate("replicas/test/events", [](Object& copy) {
            copy.Add<net::NetworkObject>();
            auto& controller = copy.Add<RPCItemController>();
            controller.controlSelection = controller.controlActivation = controller.controlDeactivation = true;
        });
        Assets::RegisterTemplate("replicas/test/state", [](Object& copy) {
            copy.Add<net::NetworkObject>();
            copy.Add<NetworkedItemController>();
        });
    }

    [[nodiscard]] bool Soon(const std::function<bool()>& condition) {
        return AdvanceUntil(
            [&] {
                std::this_thread::sleep_for(2ms);
                return condition();
            },
            200s);
    }

    Ref<net::NetworkRunner> Join() {
        Scenes::Load("Booth", LoadSceneMode::Additive).Subscribe(subscriptions);
        Step();
        const auto runner = runners.back();
        runner->StartGame({.playerCount = 3});
        EXPECT_TRUE(Soon([&] { return runner->IsRunning(); }));
        return runner;
    }

    template <class T>
    Ref<T> CopyOf(const net::NetworkObject& object, const Ref<net::NetworkRunner>& at) {
        EXPECT_TRUE(Soon([&] { return bool(at->Find(object.Id())); }));
        return at->Find(object.Id())->GetObject().Get<T>();
    }

    std::optional<server::Server> server{server::ServerOptions{.dataDirectory = DataDirectory::Path()}};
    std::vector<Ref<net::NetworkRunner>> runners;
    HeldItem& item = Object::Create("Item").Add<HeldItem>();
};

TEST_F(ItemReplicas, StateReachesLateComersWhileEventsReachOnlyThoseWhoWereThere) {
    const auto owner = Join(), early = Join();
    auto& events = owner->Spawn("replicas/test/events");
    auto& state = owner->Spawn("replicas/test/state");
    events.GetObject().Get<RPCItemController>()->AddItemController(item);
    state.GetObject().Get<NetworkedItemController>()->AddItemController(item);
    const auto earlyEvents = CopyOf<RPCItemController>(events, early);
    const auto earlyState = CopyOf<NetworkedItemController>(state, early);
    const auto& heard = Record(earlyEvents->Code());

    item.Hold(true);
    item.Signal(4);
    item.Signal(4);
    ASSERT_TRUE(Soon([&] { return earlyState->Selected().Value() && heard.size() == 2; }));
    EXPECT_TRUE(earlyEvents->Selected().Value());
    EXPECT_THAT(heard, ElementsAre(4, 4));
    // The owner's copy keeps its first values: he has the real item.
    EXPECT_FALSE(state.GetObject().Get<NetworkedItemController>()->Selected().Value());

    const auto late = Join();
    const auto lateState = CopyOf<NetworkedItemController>(state, late);
    const auto lateEvents = CopyOf<RPCItemController>(events, late);
    EXPECT_TRUE(lateState->Selected().Value());
    // A code is a moment, and its moment has passed.
    EXPECT_THAT(Record(lateState->Code()), ElementsAre(0));
    EXPECT_THAT(Record(earlyState->Code()), ElementsAre(4));
    EXPECT_FALSE(lateEvents->Selected().Value());

    // Without its flag a release is not followed.
    item.Hold(false);
    item.Pull(true);
    ASSERT_TRUE(Soon([&] { return lateEvents->Activated().Value() && !lateState->Selected().Value(); }));
    EXPECT_TRUE(earlyEvents->Selected().Value());
}

TEST_F(ItemReplicas, APremiumToolsCopyIsHiddenFromItsHolderAndSpraysForTheOthers) {
    const auto owner = Join(), other = Join();
    auto& tool = Object::Create("Tool").SetPosition({1, 1, 2});
    auto& copy = owner->Spawn("replicas/tools/flamethrower");
    copy.GetObject().Get<PremiumItemReplica>()->Setup(item, tool);
    Step(2);
    EXPECT_FALSE(copy.GetObject().Get<PremiumItemReplica>()->visual->IsActiveSelf());

    const auto theirs = CopyOf<PremiumItemReplica>(copy, other);
    const auto& jet = *theirs->GetObject().GetInChildren<ParticlesEffectsMarker>()->particles.at(0);
    ASSERT_TRUE(theirs->visual->IsActiveSelf());
    item.Hold(true);
    item.Pull(true);
    ASSERT_TRUE(Soon([&] { return jet.IsEmitting(); }));
    EXPECT_LT(glm::distance(theirs->GetObject().Position(), tool.Position()), 0.01f);

    item.Hold(false);
    ASSERT_TRUE(Soon([&] { return !jet.IsEmitting(); }));
}

}  // namespace
}  // namespace velmora::items
