#include "passengers/booth_test.h"
#include "passengers/voice/bomb_audio_request.h"
#include "round/api/bomb.h"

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

}  // namespace
}  // namespace velmora::passengers
