/*
 * Checks code that behaves differently in a match: callbacks that wait for a running session or a
 * confirmed seat, a view tied to one seat, the werewolf's scare and the small match values. The
 * requests append words to one shared list, so a test reads from it what ran and in which order. A
 * match is brought up in stages: load its scene, publish a running session, then finish the
 * position signal with a seat number.
 */
#include "commerce/api/player_avatars.h"
#include "foundation/assets/before_play_download.h"
#include "foundation/audio/sounds.h"
#include "foundation/scene_service/scene_service.h"
#include "multiplayer/api/match_provider.h"
#include "multiplayer/session/network_runner_service.h"
#include "passengers/api/line.h"
#include "passengers/body/small_components.h"
#include "support/game_test.h"

namespace velmora::multiplayer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MatchOnlyCode : public GameTest, protected ISlottedMultiplayerView {
protected:
    struct Session final : NetworkRunnerService {
        bool IsRunning() const override { return running; }
        void Shutdown() override { running = false; }
        bool running = false;
    };

    MatchOnlyCode() {
        for (const auto name : {"Loading", "Multiplayer", "LobbyV2"}) Scenes::Register(name, [](Object&) {});
        foundation::ShelvablesHelperProvider::GetShelvablesLoadState()->BeforePlayAssetsCompleted.Finish({});
    }

    void Load(const char* scene) {
        foundation::NimbelSceneManagerProvider::GetSceneManagerService()->LoadScene(scene);
        Advance(5s);
    }
    void StartSession() {
        session->running = true;
        // The flag goes up before the service is published, so whoever looks at it on arrival
        // finds a running session.
        KinetraNetworkingProvider::SetNetworkRunnerService(session);
        Step(2);
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { ran.push_back(what); };
    }
    void AskForEverything(Owner& owner) {
        MultiplayerMatchProvider::GetExecuteOnMultiplayer()->Execute(owner, Note("match"), Note("alone"));
        // Seat 0 passes true and seat 1 passes false; in single play only the call with true runs,
        // as the first test expects.
        MultiplayerMatchProvider::GetExecuteOnMultiplayerSlot()->Execute(owner, 0, Note("seat 0"), true);
        MultiplayerMatchProvider::GetExecuteOnMultiplayerSlot()->Execute(owner, 1, Note("seat 1"), false);
        SlottedMultiplayerPresenter::With(owner, *this);
    }

    int GetSlot() const override { return 2; }
    void Replicate() override { ran.push_back("replicate"); }
    void Disappear() override { ran.push_back("disappear"); }

    std::shared_ptr<Session> session = std::make_shared<Session>();
    std::vector<std::string> ran;
};

TEST_F(MatchOnlyCode, IsInertInSinglePlay) {
    const auto& requests = Record(MultiplayerMatchProvider::GetRequestPoints());
    // A stored seat of 1 is not enough to run the seat 1 callback or to send points while there is
    // no match.
    MultiplayerMatchProvider::GetMultiplayerPlayerSlotRepository()->Set(1);
    MultiplayerMatchProvider::GetRequestAddPointsForMultiplayer()->Execute(PassengerPointsType::BombFail);
    AskForEverything(subscriptions);
    EXPECT_THAT(ran, ElementsAre("alone", "seat 0"));
    EXPECT_TRUE(requests.empty());
}

TEST_F(MatchOnlyCode, WaitsForTheSessionAndTheSeat) {
    Load("Multiplayer");
    AskForEverything(subscriptions);
    Step(2);
    EXPECT_THAT(ran, IsEmpty());
    StartSession();
    EXPECT_THAT(ran, ElementsAre("match"));
    MultiplayerMatchProvider::OnConfirmPosition().Finish({.slot = 1});
    // Seat 1 is confirmed, so its callback runs and seat 0's does not; the view answers 2 in
    // GetSlot, hence disappear and no replicate.
    EXPECT_THAT(ran, ElementsAre("match", "seat 1", "disappear"));

    ran.clear();
    AskForEverything(subscriptions);
    // Session and seat are known by now, so everything runs within the call, with no Step.
    EXPECT_THAT(ran, ElementsAre("match", "seat 1", "disappear"));

    passengers::PassengersLineProvider::GetDisconnectFromServer()->Execute();
    EXPECT_FALSE(session->running);
    // Disconnecting also takes back the confirmed seat.
    EXPECT_FALSE(MultiplayerMatchProvider::OnConfirmPosition().IsCompleted());
}

TEST_F(MatchOnlyCode, AWaitEndsWithTheNextSceneLoad) {
    Load("Multiplayer");
    AskForEverything(subscriptions);
    Load("LobbyV2");
    // The requests were made in the match scene and end with it, so a session that starts in the
    // lobby must not wake them.
    StartSession();
    EXPECT_THAT(ran, IsEmpty());
}

TEST_F(MatchOnlyCode, AWerewolfFrightensOnlyThePassengerAtHisOwnDesk) {
    Load("Multiplayer");
    StartSession();
    const auto& howls = Record(commerce::PlayerAvatarsProvider::GetWerewolfHowlEvent());
    for (int slot = 0; slot < 3; ++slot) {
        auto& scare = Object::Create("Werewolf scare").Add<passengers::WerewolfScarePassengerView>();
        scare.slot = slot;
        scare.audioResource = foundation::AddSound(scare.GetObject(), "fx/werewolf_howl");
    }
    Step();
    MultiplayerMatchProvider::OnConfirmPosition().Finish({.slot = 1});
    Step();
    const auto hands = commerce::PlayerAvatarsProvider::GetHandPositions();
    hands->isLeftHandUp.Set(true);
    hands->isRightHandUp.Set(true);
    Step();
    // Three scares listen, for seats 0, 1 and 2, and seat 1 is confirmed; raising both hands gives
    // one howl, not three.
    EXPECT_EQ(howls.size(), 1u);
}

TEST(MatchValues, TalliesWrapAndRefuseAnUnknownType) {
    const PassengersTypeProcessed full{.wantedCriminals = 255};
    // 255 + 1 wraps round to 0, which equals a fresh tally.
    EXPECT_EQ(full.Add(PassengerPointsType::RejectedWanted), PassengersTypeProcessed());
    EXPECT_EQ(full.Add(PassengerPointsType::RejectedTourist).rejectedSafePassengers, 1);
    EXPECT_THROW(std::ignore = full.Add(PassengerPointsType(-1)), OutOfRangeException);
    // 65 seconds are 1 x 60 + 5, and the seconds are padded to two digits.
    EXPECT_EQ(MatchStateInformation{.secondsLeft = 65}.GetFormattedTime(), "1:05");
}

}  // namespace
}  // namespace velmora::multiplayer
