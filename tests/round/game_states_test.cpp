/*
 * Plays rounds in a booth and checks the boards, environment cues, music commands and
 * announcements that follow from the verdicts and the clock. A test opens the booth, either at the
 * tutorial or past it, then judges passengers or lets time run, and reads back the boards in the
 * order they showed. The fixture collects cues and music from its construction on, so its lists
 * also hold what happened while the booth was opening.
 */
#include "foundation/assets/before_play_download.h"
#include "foundation/scene_service/scene_service.h"
#include "items/api/scanner.h"
#include "multiplayer/api/lobby.h"
#include "passengers/api/passenger_events.h"
#include "passengers/api/stamp.h"
#include "passengers/api/wanted_pictures.h"
#include "round/api/environment.h"
#include "round/api/progression.h"
#include "round/music/music_view.h"
#include "round/rules/game_rules_provider.h"
#include "round/scoring/scoring_service.h"
#include "round/states/core_states.h"
#include "round_test.h"

namespace velmora::round {
namespace {

class Round : public RoundTest {
protected:
    /// The boards from now until the given one, in order.
    std::vector<std::string> ScreensUntil(const std::string& last) {
        std::vector<std::string> seen;
        EXPECT_TRUE(AdvanceUntil(
            [&] {
                // Moments with no board and repeats of the same one are skipped, so a board seen
                // over many frames is listed once. A board that closes and comes back with no
                // other in between is listed once too.
                if (const auto now = Screen(); !now.empty() && (seen.empty() || seen.back() != now))
                    seen.push_back(now);
                // The board is noted before this comparison, so `last` itself closes the list. If
                // it does not come in time, the expectation fails and the boards seen so far are
                // still returned.
                return Screen() == last;
            },
            600s));
        return seen;
    }

    const std::vector<EnvironmentEvent>& cues = Record(EnvironmentProvider::EnvironmentEventSubject());
    const std::vector<MusicCommand>& music = Record(GameRulesProvider::MusicController()->OnCommand());
};

TEST_F(Round, WaitsForTheServicesAndThenStartsFromAClearScore) {
    const auto ready = foundation::VRRuntimeProvider::AreBehavioursInitialized();
    ready.Set(false);
    // Gives the score something to lose, so that the zero at the end proves a reset.
    ScoringProvider::GetScoringService()->AddScore(900);
    OpenBooth();
    Advance(5s);
    EXPECT_THAT(cues, IsEmpty());

    ready.Set(true);
    Step();
    EXPECT_TRUE(controller->IsIn<SpawnNewWaveState>());
    EXPECT_EQ(ScoringProvider::GetScoringService()->GetScore(), 0);
}

// Neither the controller nor the boards have made their states and presenters yet.
TEST_F(Round, ABoothTakenDownBeforeTheServicesAreReadyGoesQuietly) {
    const auto ready = foundation::VRRuntimeProvider::AreBehavioursInitialized();
    ready.Set(false);
    OpenBooth();
    Advance(1s);
    booth->Destroy();
    Step(2);
    // The services become ready after the booth is gone, so a subscription that outlived it would
    // act here.
    ready.Set(true);
    Advance(1s);
    EXPECT_FALSE(booth);
    EXPECT_THAT(cues, IsEmpty());
}

TEST_F(Round, AFaultlessWaveLeadsToTheNextFlight) {
    StartWave();
    EXPECT_THAT(Texts(), Contains("FLIGHT AB01"));
    // Judge does not count anyone towards the progression, so one passenger is counted by hand.
    // The tests of the explosion and of the clock count none and expect no WaveProgression board.
    WavesProgressionProvider::AddPassengerToRoundProgression()->Execute();
    JudgeWave(Fairly);

    // JudgeWave has already finished the wave, so the list opens with BoardingClose. The
    // NowBoarding at its end belongs to the second wave, as does the second InitBoarding cue.
    EXPECT_THAT(ScreensUntil("NowBoarding"), ElementsAre("BoardingClose", "MissionCompleted", "WaveProgression",
                                                         "Leaderboard", "NextFlight", "BeginShortly", "NowBoarding"));
    EXPECT_THAT(Texts(), Contains("LEVEL 2"));
    using enum EnvironmentEvent;
    EXPECT_THAT(cues, ElementsAre(InitBoarding, FlyAway, Win, InitBoarding));
    EXPECT_THAT(music, ElementsAre(MusicCommand::Victory, MusicCommand::Game));
    // The verdicts of the first wave must not carry over into the record of the second.
    EXPECT_EQ(WavesProvider::WaveScoreRepository()->GetWaveResult().totalNotCriminalsApproved, 0);

    const auto view = booth->GetInChildren<MusicView>();
    const auto isPlaying = [](const auto& piece) {
        return piece.template As<foundation::LocalizedAudio>()->audioSource->IsPlaying();
    };
    EXPECT_TRUE(isPlaying(view->gameMusicAudioResource));
    EXPECT_FALSE(isPlaying(view->victoryMusicAudioResource));
}

TEST_F(Round, AnApprovedCriminalBlowsUpThePlaneAndTheSceneIsLoadedAnew) {
    for (const auto name : {"Loading", "Main"}) Scenes::Register(name, [](Object&) {});
    foundation::ShelvablesHelperProvider::GetShelvablesLoadState()->BeforePlayAssetsCompleted.Finish({});
    StartWave();
    // Approving everyone judges the innocents rightly, while Judge marks each criminal as failed.
    JudgeWave([](const auto&) { return true; });

    EXPECT_THAT(ScreensUntil("ResetGame"),
                ElementsAre("BoardingClose", "PlaneExploded", "DudivizaBreach", "Leaderboard", "ResetGame"));
    using enum EnvironmentEvent;
    EXPECT_THAT(cues, ElementsAre(InitBoarding, FlyAboutToExplode, Explode));
    EXPECT_THAT(music, ElementsAre(MusicCommand::DefeatExplosion));
    EXPECT_TRUE(multiplayer::LobbyProvider::GetComesFromDefeatRepository()->Get());

    EXPECT_TRUE(AdvanceUntil([] { return bool(Scenes::Find("Main")); }));
    EXPECT_FALSE(controller);
}

TEST_F(Round, ARejectedInnocentMissesHisFlight) {
    StartWave();
    WavesProgressionProvider::AddPassengerToRoundProgression()->Execute();
    // Here the criminals are judged rightly and the innocents wrongly. The wave is finished with
    // time left, yet the TimesUp board is expected. MissFlight comes on top of it and is absent
    // when the clock alone ends the round.
    JudgeWave([](const auto&) { return false; });
    EXPECT_THAT(ScreensUntil("ResetGameWithoutExplosion"),
                ElementsAre("BoardingClose", "TimesUp", "WaveProgression", "MissFlight", "Leaderboard",
                            "ResetGameWithoutExplosion"));
}

TEST_F(Round, TheClockRunsOutOnceAfterAFinalCall) {
    const auto& finishes = Record(WavesProvider::OnFinishWaveEvent());
    const auto& announcements = Record(EnvironmentProvider::AnnouncerMessage());
    StartWave();

    EXPECT_THAT(ScreensUntil("ResetGameWithoutExplosion"),
                ElementsAre("NowBoarding", "FinalCall", "BoardingClose", "TimesUp", "Leaderboard",
                            "ResetGameWithoutExplosion"));
    // No verdict is given and JudgeWave is not called, so the one finish comes from the clock.
    EXPECT_EQ(finishes.size(), 1u);
    EXPECT_EQ(announcements.front(), AnnouncerMessage::BoardingOpen);
    EXPECT_GE(std::ranges::count(announcements, AnnouncerMessage::DudivizaAnnouncement), 3);
    EXPECT_EQ(std::ranges::count(announcements, AnnouncerMessage::FinalCall), 1);
    EXPECT_EQ(announcements.back(), AnnouncerMessage::TimesUp);
}

TEST_F(Round, APauseStopsTheClockAndEveryWait) {
    StartWave();
    const auto clock = WavesProvider::WaveTimeLeft().Value();
    // Advance still moves the test on, but a scale of zero holds game time, so the clock must be
    // exactly equal and not merely close.
    Time::SetScale(0);
    Advance(10s);
    EXPECT_EQ(WavesProvider::WaveTimeLeft().Value(), clock);

    // Verdicts are events and need no time, so the wave still closes. Leaving BoardingClose takes
    // a wait, which must not run out.
    JudgeWave(Fairly);
    Advance(10s);
    EXPECT_TRUE(controller->IsIn<BoardingCloseState>());
}

TEST_F(Round, TheTutorialAllowsOnlyEachLessonsTools) {
    using namespace passengers;
    // A tool counts as allowed until an event says otherwise, so one missing from the text was
    // switched off by an event.
    bool approve = true, deny = true, wand = true, wanted = true;
    StampEventsProvider::OnDisableStamp().Subscribe(
        subscriptions, [&](DisableStampEvent e) { (e.stampType == StampType::Deny ? deny : approve) = false; });
    StampEventsProvider::OnEnableStamp().Subscribe(
        subscriptions, [&](EnableStampEvent e) { (e.stampType == StampType::Deny ? deny : approve) = true; });
    items::ScannerProvider::OnToggleScannerEvent().Subscribe(subscriptions,
                                                             [&](items::ToggleScannerEvent e) { wand = e.isOn; });
    FaceIdentificationProvider::OnToggleWantedPictures().Subscribe(subscriptions,
                                                                   [&](ToggleWantedPictures e) { wanted = e.enabled; });
    const auto state = [&] {
        return fmt::format("{}:{}{}{}{}", Screen(), approve ? " approve" : "", deny ? " deny" : "", wand ? " wand" : "",
                           wanted ? " wanted" : "");
    };

    OpenBooth();
    AwaitScreen("FTUEStep1");
    const auto queue = Wave().passengersData;
    // Ten minutes without a verdict leave the first lesson up: the clock does not end the tutorial
    // wave.
    Advance(600s);
    EXPECT_EQ(state(), "FTUEStep1: deny wand");
    Judge(queue[0], false);
    EXPECT_EQ(state(), "FTUEStep2: deny");
    Judge(queue[1], false);
    EXPECT_EQ(state(), "FTUEStep3: deny wanted");
    // A stamp alone leads from the third lesson to the fourth. The passenger queue[2] is still
    // unjudged at this point and gets a verdict in the next step.
    StampEventsProvider::OnStampEvent().OnNext({false});
    EXPECT_EQ(state(), "FTUEStep4: deny wand wanted");
    Judge(queue[2], false);
    EXPECT_EQ(state(), "FTUEStep5: approve wand wanted");
    EXPECT_FALSE(FTUEProvider::GetCheckFTUECompleted()->Execute(FtueType::BasicMechanics));
    // The last verdict closes the wave without the finish event that JudgeWave would send, and
    // both stamps, the wand and the pictures are allowed again.
    Judge(queue[3], true);
    EXPECT_EQ(state(), "BoardingClose: approve deny wand wanted");

    EXPECT_TRUE(PassengerProvider::ShouldForceStubborn()->Execute());
    EXPECT_FALSE(FTUEProvider::GetCheckFTUECompleted()->Execute(FtueType::Sentrova));
    AwaitScreen("NowBoarding");
    EXPECT_TRUE(Wave().IsType(waves::WaveType::BaseGameplay));
}

}  // namespace
}  // namespace velmora::round
