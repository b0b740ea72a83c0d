/*
 * Drives the object model and scene loading frame by frame and checks the order and timing of
 * component callbacks. A recording component appends its object's name and the callback's name to
 * a list that the fixture owns, and it can run an action in the middle of a callback. Tests build
 * objects or register scene builders, call Step to let frames pass, then compare the list or the
 * state of references. Loads and destructions take effect in Step, so the expectations before and
 * after it differ on purpose.
 */
#include "support/world_test.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Has no link to Component, so a Ref to it shows that a reference may be held through an interface
// that a component happens to implement.
struct IWitness {
    virtual ~IWitness() = default;
};

/// Writes down its callbacks, and runs a test's action in one of them.
class Witness final : public Component, public IWitness {
public:
    explicit Witness(std::vector<std::string>& calls) : calls_(calls) {}

    // Keyed by the words that Note receives, such as "destroyed". An action runs after its
    // callback has been written down, so anything it causes comes later in the list.
    std::map<std::string, std::function<void()>> in;

private:
    void Note(const std::string& callback) {
        calls_.push_back(GetObject().Name() + " " + callback);
        // The lookup comes first because operator[] would insert an empty function for a missing
        // key, and calling that throws.
        if (in.contains(callback)) in[callback]();
    }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    std::vector<std::string>& calls_;
};

// A base of its own, listed before WorldTest, so that the list is built before the world and
// destroyed after it. Witnesses hold a reference to the list and may still write to it while the
// world is torn down.
struct Calls {
    std::vector<std::string> calls;
};

class Objects : public Calls, public WorldTest {
protected:
    Witness& Watch(Object& object) { return object.Add<Witness>(calls); }
    // Leaves the list empty, so the next expectation sees only the callbacks that came after this
    // call.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

// One Step loads the scene and runs its first frame: "created" and "enabled" come in pairs per
// object, then all the starts, then the updates. The hidden object was switched off inside the
// builder, before its callbacks could run, so it is missing from both lists, also from the one of
// the unload.
TEST_F(Objects, AScenesComponentsAreAllCreatedBeforeAnyStartsAndNeverWhileInactive) {
    Scenes::Register("Hall", [this](Object& scene) {
        Watch(scene.AddChild("a"));
        Watch(scene.AddChild("b"));
        auto& hidden = scene.AddChild("hidden");
        Watch(hidden);
        hidden.SetActive(false);
        // No callback runs while the builder is still at work; otherwise switching the object off
        // after adding its component would come too late.
        EXPECT_THAT(calls, IsEmpty());
    });
    Scenes::Load("Hall").Subscribe(subscriptions);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a created", "a enabled", "b created", "b enabled", "a start", "b start",
                                         "a update", "b update"));

    Scenes::Unload("Hall");
    Step();
    // The objects still get the update of the frame in which the scene goes, and are torn down one
    // object at a time after it.
    EXPECT_THAT(calls, ElementsAre("a update", "b update", "a disabled", "a destroyed", "b disabled", "b destroyed"));
}

// Of the three frames only the first is counted. Being inactive does not stop the subscription,
// and the destruction, asked for before the frame, ends it when that frame is over. Until then the
// reference still holds.
TEST_F(Objects, SubscriptionsGoOnWhileInactiveAndEndWithTheFrameOfDestruction) {
    auto& object = Object::Create("a");
    const Ref<IWitness> witness = Watch(object);
    int ticks = 0;
    rx::EveryFrame().Subscribe(*object.Get<Witness>(), [&] { ++ticks; });
    object.SetActive(false).Destroy();
    EXPECT_TRUE(witness);
    Step(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(witness);
    // The log tells which reference it was.
    EXPECT_THAT([&] { *witness; },
                ::testing::ThrowsMessage<MissingReferenceException>(::testing::HasSubstr(
                    "reference was never set (velmora::Ref<velmora::(anonymous namespace)::IWitness>)")));
}

// Everything here happens within one Step. The parent's callback moves one child out, which
// survives, and destroys another object, whose own callback adds a child to the parent that is
// already going. That late child must still be torn down with its callback.
TEST_F(Objects, TeardownCodeMayReachDoomRescueAndAdd) {
    auto& parent = Object::Create("parent");
    const Ref<Object> rescued = parent.AddChild("rescued");
    const Ref<Object> other = Object::Create("other");
    Watch(*rescued);
    Watch(*other).in["destroyed"] = [&] { Watch(parent.AddChild("late")); };
    Watch(parent).in["destroyed"] = [&] {
        rescued->SetParent(nullptr);
        other->Destroy();
    };
    parent.Destroy();
    Step();
    EXPECT_TRUE(rescued && rescued->Get<Witness>()->IsRunning());
    EXPECT_FALSE(other);
    EXPECT_THAT(calls, ::testing::Contains("late destroyed"));
}

TEST_F(Objects, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    // Dereferencing an empty Ref throws. The object "a" is made first, so an update of "b" as the
    // last call shows that the frame went on after the exception.
    Watch(Object::Create("a")).in["update"] = [] { Ref<Object>()->Name(); };
    Watch(Object::Create("b"));
    Step();
    EXPECT_EQ(calls.back(), "b update");
    EXPECT_THAT(TakeExceptions(), ElementsAre(::testing::StartsWith("Velmora.MissingReferenceException")));
}

TEST_F(Objects, ReparentingKeepsThePlaceInTheWorld) {
    auto& table = Object::Create("table").SetPose({{1, 0, 0}, Euler(0, 90, 0)}).SetLocalScale(2);
    auto& cup = Object::Create("cup").SetPosition({3, 1, 0});
    cup.SetParent(table);
    // The cup stands (2, 1, 0) from the table. Undoing the quarter turn makes that (0, 1, 2), and
    // undoing the scale of 2 makes it (0, 0.5, 1).
    EXPECT_LT(glm::distance(cup.LocalPosition(), {0, 0.5f, 1}), 1e-5f);
    table.SetPosition({1, 5, 0});
    // The offset of (2, 1, 0) is kept as the table moves, so (1, 5, 0) gives (3, 6, 0).
    EXPECT_LT(glm::distance(cup.Position(), {3, 6, 0}), 1e-5f);
    // The cup is already a child of the table, so this would close a loop in the hierarchy.
    EXPECT_THROW(table.SetParent(cup), InvalidOperationException);
}

TEST_F(Objects, LoadsGoOnInAPauseKeepThePersistentAndCanBeAbandoned) {
    for (const char* name : {"Hall", "Shop", "Gate"}) Scenes::Register(name, [](Object&) {});
    const Ref<Object> kept = Object::Create("kept").KeepAcrossScenes();
    const Ref<Object> lost = Object::Create("lost");
    Time::SetScale(0);
    // Concat starts the second load after the first has finished, which is why two frames are
    // stepped. Hall takes the place of what was there, except for the kept object, and Shop is
    // added beside it.
    Scenes::Load("Hall").Concat(Scenes::Load("Shop", LoadSceneMode::Additive)).Subscribe(subscriptions);
    // Disposed before a frame has passed, so Gate must not turn up.
    Scenes::Load("Gate").Subscribe(subscriptions).Dispose();
    Step(2);
    EXPECT_TRUE(kept && !lost && Scenes::Find("Shop") && !Scenes::Find("Gate"));
    EXPECT_EQ(Scenes::Active().Name(), "Hall");

    Scenes::Unload("Hall");
    Step();
    EXPECT_EQ(Scenes::Active().Name(), "Shop");
}

// The builder throws after it has already added a child, so the load has to remove a half-built
// scene. The error keeps its type on the way to the subscriber, the loaded event names only Hall,
// and Hall stays active.
TEST_F(Objects, ALoadWhoseBuilderThrowsFailsAndLeavesNothingOfTheScene) {
    Scenes::Register("Hall", [](Object&) {});
    Scenes::Register("Annex", [](Object& annex) {
        annex.AddChild("Floor");
        throw KeyNotFoundException("There is no model \"annex/roof\"");
    });
    const auto& loaded = Record(Scenes::OnLoaded());
    Scenes::Load("Hall").Subscribe(subscriptions);
    Step();
    std::optional<Error> failure;
    Scenes::Load("Annex", LoadSceneMode::Additive)
        .Subscribe(subscriptions, [] {}, [&](const Error& error) { failure = error; });
    Step(2);
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->Is<KeyNotFoundException>());
    EXPECT_FALSE(Scenes::Find("Annex") || Scenes::FindObject("Floor"));
    EXPECT_THAT(loaded, ::testing::ElementsAre("Hall"));
    EXPECT_EQ(Scenes::Active().Name(), "Hall");
}

}  // namespace
}  // namespace velmora
