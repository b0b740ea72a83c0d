/*
 * Provides the fixtures on which the tests of the round are built. One sets up the services with a
 * leaderboard that answers from memory. The other adds a booth with the game's states and helpers
 * that judge passengers, wait for a board and read its texts. Since no line of passengers runs, a
 * test has to pass the verdicts itself, after the wave has spawned.
 */
#pragma once

#include "commerce/api/leaderboards.h"
#include "commerce/api/user_resources.h"
#include "engine/assets/assets.h"
#include "engine/ui/text.h"
#include "foundation/runtime/runtime.h"
#include "items/api/passenger_items.h"
#include "passengers/api/line.h"
#include "round/api/tutorial.h"
#include "round/screens/screen_view.h"
#include "round/states/game_state_controller.h"
#include "scenes/round/round.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"
#include "waves/api/waves_provider.h"

namespace velmora::round {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using waves::WavesProvider;

/// Answers a frame later with the page that the test has set for the scope, or else with `page`.
struct Leaderboards final : commerce::ILeaderboardService {
    Observable<commerce::LeaderboardScores> GetScores(std::string scope) override {
        // The page is picked when the frame comes and not at the call, so a test can still change
        // it in between.
        return rx::NextFrame().Select(
            [=, this] { return scope.starts_with("vantrel-multiplayer") ? matchPage : page; });
    }
    Observable<Unit> AddExpiringScoreWith(int score, std::string) override {
        // The score is noted as the answer passes, so a test must step before it reads `posted`.
        // The scope is dropped, and posts to different leaderboards share one list.
        return rx::NextFrame().Do([=, this] { posted.push_back(score); });
    }
    // This call and the next give no answer, so code that waits for one of them does not get past
    // it.
    Observable<Unit> UpdateScoreWith(int, std::string) override { return rx::Never(); }
    Observable<Unit> AddScoreWith(int, std::string) override { return rx::Never(); }
    Observable<commerce::LeaderboardTopScores> GetTop(int, std::string) override { return {}; }

    commerce::LeaderboardScores page, matchPage;
    std::vector<int> posted;
};

/// The game's services, ready, with no server behind them.
class RulesTest : public GameTest {
protected:
    RulesTest() {
        // `leaderboards` already has its value, since members are initialised before the
        // constructor's body runs.
        Provider::Set<commerce::ILeaderboardService>(leaderboards);
        remote.Set("progression_wave_values", "5,10,20,30");
        // Tests of the waiting itself turn this off again before they open the booth.
        foundation::VRRuntimeProvider::AreBehavioursInitialized().Set(true);
    }

    static int Coins() { return commerce::UserResourcesProvider::GetUserResourceService()->GetCurrentAmount("Coins"); }

    AnalyticsRecorder analytics;
    ToggleOverrides toggles;
    RemoteValues remote;
    std::shared_ptr<Leaderboards> leaderboards = std::make_shared<Leaderboards>();
};

/// The round as the play scene has it, on real waves. The test stands in for the passengers' line.
class RoundTest : public RulesTest {
protected:
    RoundTest() {
        Assets::RegisterFolder<ObjectTemplate>(
            "items/", [](const std::string& key) { return std::make_shared<ObjectTemplate>(key, [](Object&) {}); });
        items::PassengerItemsProvider::PassengerItemsRepository()->LoadPointers();
        // Each spawn sets the total and clears the count of judged passengers, which Judge then
        // raises one by one.
        WavesProvider::OnSpawnNewWaveEvent().Subscribe(subscriptions, [](const waves::OnSpawnNewWaveEvent& spawn) {
            WavesProvider::WaveTotalPassengers().Set(int(spawn.waveData.passengersData.size()));
            WavesProvider::PassengersEvaluated().Set(0);
        });
    }

    void OpenBooth() {
        booth = Object::Create(
            "Booth", [this](Object& object) { controller = scenes::AddRound(object, scenes::Bombs::Without); });
    }
    /// Past the tutorial, up to the moment the clock starts.
    void StartWave() {
        // The tutorial must be completed before the booth opens, or the round would begin with its
        // lessons.
        FTUEProvider::GetCompleteFTUE()->Execute(FtueType::BasicMechanics);
        OpenBooth();
        AwaitScreen("NowBoarding");
    }

    static waves::WaveData Wave() { return WavesProvider::GetWaveService()->GetCurrentWave(); }

    static void Judge(const waves::PassengerPtr& passenger, bool approved) {
        // A verdict is right when approval and guilt differ: an innocent approved or a criminal
        // rejected.
        WavesProvider::WaveScoreRepository()->AddDecision(approved != passenger->isCriminal, passenger->isCriminal);
        if (approved == passenger->isCriminal) WavesProvider::CriminalFailedRepository()->SetAsFailed(passenger);
        // The record and the failure are in place before listeners hear of the verdict. The count
        // of judged passengers rises last.
        passengers::PassengersLineEventsProvider::OnFinishPassengerEvaluationEvent().OnNext({passenger, approved});
        WavesProvider::PassengersEvaluated().Set(WavesProvider::PassengersEvaluated().Value() + 1);
    }
    static void JudgeWave(const std::function<bool(const waves::PassengerData&)>& approves) {
        // The loop binds to a member of the returned copy, which keeps that copy alive to the end,
        // so a change of the current wave does not swap the list under it.
        for (const auto& passenger : Wave().passengersData) Judge(passenger, approves(*passenger));
        WavesProvider::OnFinishWaveEvent().OnNext({WavesProvider::WaveTimeLeft().Value()});
    }
    static bool Fairly(const waves::PassengerData& passenger) { return !passenger.isCriminal; }

    /// The name of the board that can be seen.
    std::string Screen() const {
        for (const auto& screen : controller->screenView->screens) {
            if (screen->GetObject().IsActive()) return screen->GetScreenName();
        }
        return "";
    }
    void AwaitScreen(const std::string& name) {
        // A failed ASSERT leaves this helper alone, and the calling test goes on.
        ASSERT_TRUE(AdvanceUntil([&] { return Screen() == name; }, 600s)) << name;
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& text : booth->GetAllInChildren<ui::Text>()) texts.push_back(text->GetText());
        return texts;
    }

    Ref<Object> booth;
    Ref<GameStateController> controller;
};

}  // namespace velmora::round
