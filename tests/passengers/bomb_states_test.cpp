#include "passengers/behaviour/bomb_states.h"
#include "items/taser/taser.h"
#include "passengers/booth_test.h"
#include "passengers/voice/bomb_audio_request.h"
#include "round/api/bomb.h"
#include "scenes/items/inspection.h"

namespace velmora::passengers {
namespace {

using round::SentrovaEventsProvider;

class BombStates : public BoothTest {
protected:
    static Ref<PassengerView> Waiting() {
        for (const auto& view : Scenes::FindComponents<PassengerView>()) {
            if (view->IsInUse() && view->Presenter().StateMachine().IsInState("PassengerWaitingState")) return view;
        }
        return nullptr;
    }
};

TEST_F(BombStates, TheOneAtTheDeskRaisesHisHandsAndTheLineIsScaredUntilTheDefuse) {
    Board({.passengersData = Travellers(2)});
    ASSERT_TRUE(Reaches("PassengerIdleState"));
    ASSERT_TRUE(AdvanceUntil([] { return Waiting() != nullptr; }));
    const Ref<PassengerView> behind = Waiting();

    SentrovaEventsProvider::OnBombStartedEvent().OnNext();
    EXPECT_TRUE(IsIn("PassengerArmsUpState"));
    EXPECT_TRUE(behind->Presenter().StateMachine().IsInState("PassengerScaredState"));
    SentrovaEventsProvider::OnBombDefusedEvent().OnNext();
    EXPECT_TRUE(behind->Presenter().StateMachine().IsInState("PassengerWaitingState"));
}

TEST_F(BombStates, AScaredPassengerStillMovesUpTheLine) {
    Board({.passengersData = Travellers(2)});
    ASSERT_TRUE(Reaches("PassengerIdleState"));
    ASSERT_TRUE(AdvanceUntil([] { return Waiting() != nullptr; }));
    SentrovaEventsProvider::OnBombStartedEvent().OnNext();

    // In a match the bomb may leave with its suitcase while it is still live.
    Judge(true);
    EXPECT_TRUE(AwaitArrival(2)) << "the one behind comes up to the desk";
}

TEST_F(BombStates, HandsUpListensOnlyAsLongAsThePassengerLives) {
    Receive(Traveller());
    SentrovaEventsProvider::OnBombStartedEvent().OnNext();
    ASSERT_TRUE(IsIn("PassengerArmsUpState"));
    PassengerView& front = Front();
    const auto& lines = Record(Observable<BombAudioRequest>(front.OnBombAudioRequest()));
    SentrovaEventsProvider::OnBombDefusedEvent().OnNext();
    EXPECT_EQ(lines.size(), 1u);

    // Led away, he goes back to the pool.
    ASSERT_TRUE(AdvanceUntil([&] { return !front.IsInUse(); }, 60s));
    SentrovaEventsProvider::OnBombDefusedEvent().OnNext();
    SentrovaEventsProvider::OnBombExplodedEvent().OnNext();
    EXPECT_EQ(lines.size(), 1u);
}

/// A terrorist denied at the desk, in front of the booth's own taser.
class TerroristAtTheTaser : public BombStates {
protected:
    TerroristAtTheTaser() {
        Object::Create("Desk", [this](Object& root) {
            desk.emplace(scenes::AddInspection(root, root.AddChild(std::string(foundation::PlayerRigName))));
        });
        Step();
    }

    /// He pulls out his bomb, and holds it out a second more.
    void Deny(const Person& terrorist) {
        terrorist->carryItem = Item("bomb");
        Receive(terrorist);
        Judge(false);
        ASSERT_TRUE(Reaches("PassengerCarryBombState"));
        Advance(PassengerCarryBombState::CarryBombSpawnDelay + PassengerConstants::TakeBombOutSeconds + 200ms);
        ASSERT_TRUE(IsIn("PassengerCarryBombState"));
    }

    /// Fires the taser at that bone of the one at the desk, from that far behind what stands in the way.
    void FireAt(std::string_view bone, const Object& inTheWay, float behind) {
        Object& bore = *desk->taser.spawnReference;
        const Vec3 target = FrontBody().puppet->MuscleOf(bone).object->Position();
        const Vec3 way = glm::normalize(target - inTheWay.Position());
        bore.SetPosition(inTheWay.Position() - way * behind).SetRotation(FromToRotation(axis::Up, way));
        desk->taser.Shoot();
        Advance(500ms);
    }

    /// What the last dart is stuck in.
    static std::string Struck() {
        const auto darts = Scenes::FindComponents<items::TaserProjectile>();
        const Ref<Object> parent = darts.empty() ? nullptr : darts.back()->GetObject().Parent();
        return parent ? parent->Name() : "nothing";
    }

    std::optional<scenes::Inspection> desk;
};

struct Tasing {
    /// Empty for an ordinary traveller.
    std::string_view theme;
    /// What of his the dart is fired through, if anything.
    std::string_view inTheWay;
};

void PrintTo(const Tasing& tasing, std::ostream* out) {
    *out << (tasing.theme.empty() ? "a traveller" : tasing.theme);
    if (!tasing.inTheWay.empty()) *out << " through his " << tasing.inTheWay;
}

class TasingTerrorist : public TerroristAtTheTaser, public testing::WithParamInterface<Tasing> {};

TEST_P(TasingTerrorist, DropsHisBombAtTheFirstDart) {
    const auto [theme, inTheWay] = GetParam();
    Deny(theme.empty() ? Traveller()
                       : std::make_shared<waves::PassengerData>(waves::PassengerTemplateFactory::SpecialCharacter(
                             waves::CharacterThemeConfig::Load(std::string(theme)), "1")));
    const Object& hand = *FrontBody().carryItemTransform;
    ASSERT_EQ(hand.ChildCount(), 1) << "the bomb in his hand";
    const Ref<Object> obstacle = inTheWay.empty() ? desk->taser.spawnReference : FrontBody().GetObject().Find(inTheWay);
    ASSERT_TRUE(obstacle);

    const auto& struck = Record(desk->taser.OnTaserHitPassenger());
    FireAt("Chest", *obstacle, inTheWay.empty() ? 0 : 0.4f);
    EXPECT_EQ(struck.size(), 1u) << "the dart is stuck in " << Struck();
    EXPECT_TRUE(IsIn("PassengerTaserState"));
    EXPECT_EQ(hand.ChildCount(), 0) << "the bomb dropped";
}

// The clown is one piece; once his bomb is out, the balloon in his other hand stands in front of him.
INSTANTIATE_TEST_SUITE_P(Terrorists, TasingTerrorist,
                         testing::Values(Tasing{}, Tasing{"clown"}, Tasing{"clown", "balloon"}));

}  // namespace
}  // namespace velmora::passengers
