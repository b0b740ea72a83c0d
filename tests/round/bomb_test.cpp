/*
 * Tests the bomb from its rules up to the device that hands press and cut. Bomb drives a
 * BombPresenter with a fake device and fake wires, BombRound and BombTraining run the round's
 * states in a booth, and BombDevice and WireCutter build the parts and work them with hands. The
 * events of SentrovaEventsProvider tie these levels together, so a test can fire one itself in
 * place of the level beneath. Fixtures record events in member lists, and waits are played out by
 * advancing the time.
 */
#include "round/api/bomb.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_library.h"
#include "engine/interaction/hand.h"
#include "engine/render/camera.h"
#include "foundation/headset/vignette_controller.h"
#include "items/api/luggage.h"
#include "passengers/api/stamp.h"
#include "round/bomb/bomb_reactions.h"
#include "round/bomb/bomb_view.h"
#include "round/bomb/cable_cutter.h"
#include "round/bomb/defuse.h"
#include "round/states/bomb_states.h"
#include "round/states/core_states.h"
#include "round/tutorial/sentrova_tutorial_states.h"
#include "round/tutorial/tutorial_radio.h"
#include "round_test.h"
#include "scenes/game.h"
#include "scenes/items/bomb_device.h"
#include "scenes/play/bomb_mode.h"

namespace velmora::round {
namespace {

using foundation::VignetteState;

/// Records what the rules ask of the device.
struct FakeBomb final : IBombView {
    // StartTimer and SetTimer write to one list in call order, so front() is the first time shown
    // and back() the latest.
    void StartTimer(float seconds) override { shown.push_back(seconds); }
    void SetPuzzle(const std::vector<std::int16_t>&, int) override {}
    void SetTimer(float seconds) override { shown.push_back(seconds); }
    void Explode() override { ++explosions; }
    void Defused() override { ++defusals; }
    void StartShowingPattern() override { ++displays; }
    void ShowPatternSolved() override { solved = true; }
    void ShowFail() override { ++fails; }
    Observable<Unit> OnBombGrabbed() const override { return grabbed; }
    Observable<Unit> OnBombReleased() const override { return released; }
    // Hands back a subject that the test fires by hand. This splits the explosion in two, and a
    // test can look at the rules between the warning and the bang.
    Observable<Unit> PreExplode() override {
        ++warnings;
        return lastWarning;
    }

    Subject<> grabbed, released, lastWarning;
    std::vector<float> shown;
    int explosions = 0, defusals = 0, displays = 0, fails = 0, warnings = 0;
    bool solved = false;
};

struct FakeWire final : ICableView {
    // Keeps no memory of being cut: each call reaches the presenter, which has to ignore later
    // cuts by itself.
    void Cut() override { cut.OnNext(); }
    Observable<Unit> OnCableCut() const override { return cut; }
    Subject<> cut;
};

class Bomb : public RulesTest {
protected:
    /// Pattern {1, 3, 0, 2, 1}; the yellow wire.
    void Arm(waves::WaveType wave = waves::WaveType::SentrovaGameplay) {
        WavesProvider::GetWaveService()->SetCurrentWave({.waveType = wave});
        // The second value of the puzzle is the index of the defusing wire, so wires[2] is right
        // and the other three are wrong.
        presenter = BombPresenter::With(view, {&wires[0], &wires[1], &wires[2], &wires[3]}, {{1, 3, 0, 2, 1}, 2});
    }
    void Press(std::initializer_list<int> colours) {
        for (const int colour : colours) presenter->PressButton(colour);
    }
    static waves::WaveResult Score() { return WavesProvider::WaveScoreRepository()->GetWaveResult(); }

    FakeBomb view;
    FakeWire wires[4];
    std::unique_ptr<BombPresenter> presenter;
    // These lists are bound while the fixture is constructed, before the test body runs, so they
    // also hold what happens during Arm.
    const std::vector<OnBombStartedEvent>& started = Record(SentrovaEventsProvider::OnBombStartedEvent());
    const std::vector<OnBombFailedDefuse>& wrongPresses = Record(SentrovaEventsProvider::OnBombFailedDefuse());
    const std::vector<OnBombSequenceDecodedEvent>& decoded =
        Record(SentrovaEventsProvider::OnBombSequenceDecodedEvent());
    const std::vector<OnBombDefusedEvent>& defused = Record(SentrovaEventsProvider::OnBombDefusedEvent());
    const std::vector<OnBombExplodedEvent>& exploded = Record(SentrovaEventsProvider::OnBombExplodedEvent());
    const std::vector<foundation::VignetteEvent>& vignette = Record(foundation::VignetteProvider::OnVignetteEvent());
};

TEST_F(Bomb, AWrongColourSendsThePlayerBackToTheFirst) {
    Arm();
    // 1 and 3 match, but 0 is due in third place.
    Press({1, 3, 2});
    EXPECT_EQ(view.fails, 1);
    EXPECT_EQ(wrongPresses.size(), 1u);

    // 3 is the second colour of the pattern, so this press would pass if some of the earlier
    // progress had been kept.
    Press({3});
    EXPECT_EQ(view.fails, 2) << "the next press is compared with the first colour";
    Press({1, 3, 0, 2, 1});
    EXPECT_TRUE(view.solved);
    EXPECT_EQ(decoded.size(), 1u);
    Press({0, 0});
    EXPECT_EQ(view.fails, 2) << "a solved pattern takes no more presses";
}

TEST_F(Bomb, TheFirstGrabFindsAndStartsItAndOnlyTheFirstCutCounts) {
    Arm();
    view.grabbed.OnNext();
    EXPECT_EQ(started.size(), 1u);
    EXPECT_EQ(view.displays, 1);
    EXPECT_EQ(Score().totalBombsFound, 1);
    EXPECT_EQ(vignette.back().State, VignetteState::TURN_ON);

    // The right wire comes first. The wrong one after it must neither start the warning nor undo
    // the defusal.
    wires[2].Cut();
    wires[0].Cut();
    EXPECT_EQ(defused.size(), 1u);
    EXPECT_EQ(view.defusals, 1);
    EXPECT_EQ(view.warnings, 0);
    EXPECT_EQ(Score().totalBombsDefused, 1);
    EXPECT_EQ(vignette.back().State, VignetteState::TURN_OFF);
}

TEST_F(Bomb, TheCountdownRunsOutInItsNinetyFirstSecondAndALateCutChangesNothing) {
    Arm();
    SentrovaEventsProvider::OnTerroristShowBombEvent().OnNext();
    EXPECT_EQ(Score().totalBombsFound, 0) << "a terrorist's bomb is shown, not found";
    // At 90.5 seconds the display still reads 1 and the bomb is quiet; a second later, at 91.5,
    // the warning has come.
    Advance(90500ms);
    EXPECT_EQ(view.warnings, 0);
    EXPECT_EQ(view.shown.back(), 1);
    Advance(1s);
    EXPECT_EQ(view.warnings, 1);

    // This is the right wire, but cut between the warning and the bang: the outcome is already
    // settled, and the explosion follows once the warning ends.
    wires[2].Cut();
    EXPECT_THAT(defused, IsEmpty());
    view.lastWarning.OnNext();
    EXPECT_EQ(exploded.size(), 1u);
    EXPECT_EQ(view.explosions, 1);
}

TEST_F(Bomb, ATrainingBombTicksLongerAndOnlyReportsItsExplosion) {
    Arm(waves::WaveType::SentrovaFTUE);
    // The training clock starts at 300. The wrong wire still leads to the explosion event, which
    // moves the lesson on, but the device itself is not told to explode.
    view.grabbed.OnNext();
    EXPECT_EQ(view.shown.front(), 300);
    wires[0].Cut();
    view.lastWarning.OnNext();
    EXPECT_EQ(exploded.size(), 1u);
    EXPECT_EQ(view.explosions, 0);
}

TEST_F(Bomb, ASuitcaseOpenedAfterTheVerdictFindsABombThatNeverStarts) {
    // A verdict is already stamped when the suitcase opens. The bomb then counts as found, but no
    // start event goes out.
    passengers::PassportRepositoryProvider::CurrentPassportRepository()->Stamp(false);
    Arm();
    items::LuggageInspectionEventsProvider::OnLuggageOpenedEvent().OnNext();
    EXPECT_EQ(Score().totalBombsFound, 1);
    EXPECT_THAT(started, IsEmpty());
    wires[1].Cut();
    EXPECT_EQ(view.warnings, 1) << "its wires still decide";
    passengers::PassportRepositoryProvider::CurrentPassportRepository()->Clear();
}

TEST_F(Bomb, EveryPatternHasFiveEntriesAndEachColour) {
    // The patterns are random, so one draw proves little. Five entries over four colours leave
    // room for exactly one repeat, as in {1, 3, 0, 2, 1}.
    for (int draw = 0; draw < 50; ++draw) {
        const auto puzzle = BombDefusePatternGeneratorService::GenerateRandomPattern(5, 4);
        ASSERT_EQ(puzzle.pattern.size(), 5u);
        EXPECT_TRUE(BombDefusePatternGeneratorService::HasAllRequiredColors(puzzle.pattern, 4));
        EXPECT_GE(puzzle.defuseColor, 0);
        EXPECT_LT(puzzle.defuseColor, 4);
    }
    // Three entries cannot hold four colours; the generator then keeps to the colours 0 to 2.
    const auto short_ = BombDefusePatternGeneratorService::GenerateRandomPattern(3, 4);
    EXPECT_TRUE(std::ranges::all_of(short_.pattern, [](std::int16_t colour) { return colour < 3; }));
    EXPECT_EQ(BombDefuseMinigame({{2, 0, 3, 1, 2}, 1}).ToString(), "{2, 0, 3, 1, 2}");
}

class BombRound : public RoundTest {
protected:
    static void SetClock(Seconds left) { WavesProvider::WaveTimeLeft().Set(waves::WaveTimeLeft(left)); }
    static Seconds Clock() { return WavesProvider::WaveTimeLeft().Value().GetTimeLeft(); }

    const std::vector<passengers::DisableStampEvent>& disabled =
        Record(passengers::StampEventsProvider::OnDisableStamp());
    const std::vector<OnShowGameOverNewsEvent>& news = Record(SentrovaEventsProvider::OnShowGameOverNewsEvent());
    const std::vector<foundation::VignetteEvent>& vignette = Record(foundation::VignetteProvider::OnVignetteEvent());
};

TEST_F(BombRound, ALiveBombSpeedsTheClockAndTheRoundWaitsForTheNextPassenger) {
    StartWave();
    SetClock(20s);
    SentrovaEventsProvider::OnBombStartedEvent().OnNext();
    ASSERT_TRUE(controller->IsIn<BombMiniGameState>());
    EXPECT_EQ(disabled.size(), 2u);
    // A live bomb runs the clock at one and a half times its pace: 10 seconds take 15 off the 20.
    // After the defusal 2 seconds take just 2, from 5 to 3.
    Advance(10s);
    EXPECT_NEAR(Clock().count(), 5, 0.1);

    SentrovaEventsProvider::OnBombDefusedEvent().OnNext();
    Advance(2s);
    EXPECT_NEAR(Clock().count(), 3, 0.1) << "the clock is back at its pace";
    EXPECT_TRUE(controller->IsIn<BombMiniGameState>());
    passengers::PassengersLineEventsProvider::OnNewPassengerBeingInspectedEvent().OnNext({});
    EXPECT_TRUE(controller->IsIn<PassengersEvaluationState>());
    const auto& tagged = analytics.Events("gpy_bomb_minigame");
    ASSERT_EQ(tagged.size(), 1u);
    EXPECT_EQ(tagged[0]["is_defused"], Json(true));
}

TEST_F(BombRound, AnExplosionEndsTheRunThroughTheNews) {
    StartWave();
    SentrovaEventsProvider::OnBombStartedEvent().OnNext();
    SentrovaEventsProvider::OnBombExplodedEvent().OnNext();
    ASSERT_TRUE(controller->IsIn<BombExplodedState>());
    // The blackout falls between 2.9 and 3.1 seconds after the explosion, and the news has come by
    // 4.1.
    Advance(2900ms);
    EXPECT_TRUE(vignette.empty() || vignette.back().State != VignetteState::BLACKOUT);
    Advance(200ms);
    EXPECT_EQ(vignette.back().State, VignetteState::BLACKOUT);
    Advance(1s);
    EXPECT_EQ(news.size(), 1u);
    EXPECT_EQ(WavesProvider::WaveScoreRepository()->GetWaveEndCondition(),
              waves::WaveEndCondition::DefeatByBombExploded);
}

TEST_F(BombRound, TheExplosionsTimersEndWithTheRound) {
    StartWave();
    SentrovaEventsProvider::OnBombStartedEvent().OnNext();
    SentrovaEventsProvider::OnBombExplodedEvent().OnNext();
    booth->Destroy();
    // Six seconds reach well past the moment the news would come, so a timer that outlived the
    // booth would show up here.
    Advance(6s);
    EXPECT_THAT(news, IsEmpty());
}

TEST_F(Bomb, TheSceneryBurnsOutsideTheTrainingAndCalmsWhenTheClockRunsOut) {
    struct Row {
        waves::WaveType wave;
        std::string expected;
    };
    // No presenter is armed; the events are fired straight at FollowBombs. The strings keep the
    // order of the callbacks, so the right calls in the wrong order fail too.
    for (const auto& [wave, expected] : {Row{waves::WaveType::SentrovaGameplay, "scared burning "},
                                         Row{waves::WaveType::SentrovaFTUE, "scared relaxed "}}) {
        WavesProvider::GetWaveService()->SetCurrentWave({.waveType = wave});
        std::string seen;
        // Declared after the string its callbacks write to, and therefore destroyed before it at
        // the end of each row.
        CompositeDisposable scene;
        FollowBombs(scene, {[&] { seen += "scared "; }, [&] { seen += "relaxed "; }, [&] { seen += "burning "; }});
        SentrovaEventsProvider::OnBombStartedEvent().OnNext();
        SentrovaEventsProvider::OnBombExplodedEvent().OnNext();
        EXPECT_EQ(seen, expected);
    }
    std::string seen;
    CompositeDisposable scene;
    FollowBombs(scene, {[&] { seen += "scared "; }, [&] { seen += "relaxed "; }, {}});
    // A wave can end with time to spare, here 10 seconds, and then nothing calms down; at 0
    // seconds the relaxed callback runs.
    WavesProvider::OnFinishWaveEvent().OnNext({waves::WaveTimeLeft(10s)});
    EXPECT_EQ(seen, "") << "an empty queue leaves the bomb to its fate";
    WavesProvider::OnFinishWaveEvent().OnNext({waves::WaveTimeLeft(0s)});
    EXPECT_EQ(seen, "relaxed ");
}

TEST_F(Bomb, TheNewsLastsAsLongAsItsNarration) {
    const auto& finished = Record(SentrovaEventsProvider::OnShowGameOverFinishedEvent());
    Object::Create("Studio", [](Object& root) {
        auto& view = root.Add<GameOverSpaceView>();
        view.playerTransform = root.AddChild("Player");
        view.playerTargetTransform = root.AddChild("Target");
        view.container = root.AddChild("Container").SetActive(false);
        view.screen1 = root.AddChild("Screen 1");
        view.screen2 = root.AddChild("Screen 2").SetActive(false);
        view.animator = root.AddChild("Curtains").Add<Animator>("emergency/news_room");
        view.newsDuration = 12s;
    });
    Step();
    const auto view = Scenes::FindComponent<GameOverSpaceView>();
    SentrovaEventsProvider::OnShowGameOverNewsEvent().OnNext();
    EXPECT_TRUE(view->container->IsActive());
    EXPECT_EQ(view->playerTransform->Parent(), view->playerTargetTransform);
    // The second screen is up by 5.1 seconds. The next checks fall at 10.0 and 12.1 seconds,
    // either side of the 12 set as the length of the news.
    Advance(5100ms);
    EXPECT_TRUE(view->screen2->IsActive());
    Advance(4900ms);
    EXPECT_THAT(finished, IsEmpty());
    Advance(2100ms);
    EXPECT_EQ(finished.size(), 1u);
}

class BombTraining : public BombRound {
protected:
    // The game mode is set before the booth is built, so the round starts in it. The ASSERT lines
    // leave just this method when they fail, and the calling test still goes on.
    void Begin() {
        WavesProvider::GameModeRepository()->SetCurrentGameMode(waves::GameMode::Sentrova);
        booth = Object::Create("Booth", [this](Object& object) {
            controller = scenes::AddRound(object, scenes::Bombs::With);
            auto& radio = object.AddChild("Radio");
            auto& view = radio.Add<FTUERadioView>();
            view.radioAudioSource = radio.Add<AudioSource>();
            view.sentrovaBombDefused = SoundLibrary::Clip("tutorial/bomb_defused");
            view.sentrovaFinal = SoundLibrary::Clip("tutorial/bomb_final");
            controller->radioView = view;
            radioView = view;
        });
        ASSERT_TRUE(AdvanceUntil([&] { return controller->IsIn<SentrovaFTUEFirstPassengerState>(); }, 60s));
        ASSERT_TRUE(Wave().IsType(waves::WaveType::SentrovaFTUE));
    }
    static bool TrainingDone() { return FTUEProvider::GetCheckFTUECompleted()->Execute(FtueType::Sentrova); }

    Ref<FTUERadioView> radioView;
    const std::vector<passengers::EnableStampEvent>& enabled = Record(passengers::StampEventsProvider::OnEnableStamp());
};

TEST_F(BombTraining, EachLessonEndsAWhileAfterItsBombAndTheTrainingWithItsWave) {
    Begin();
    SentrovaEventsProvider::OnBombStartedEvent().OnNext();
    SentrovaEventsProvider::OnBombDefusedEvent().OnNext();
    EXPECT_EQ(radioView->LastLine(), radioView->sentrovaBombDefused);
    Advance(7900ms);
    EXPECT_TRUE(controller->IsIn<SentrovaFTUEFirstPassengerState>());
    Advance(200ms);
    ASSERT_TRUE(controller->IsIn<SentrovaFTUESecondPassengerState>());
    ASSERT_EQ(enabled.size(), 1u);
    EXPECT_EQ(enabled[0].stampType, passengers::StampType::Deny);
    ASSERT_EQ(analytics.Events("gpy_bomb_minigame").size(), 1u);
    EXPECT_FALSE(analytics.Events("gpy_bomb_minigame")[0].ContainsKey("time_left"));

    SentrovaEventsProvider::OnBombStartedEvent().OnNext();
    SentrovaEventsProvider::OnBombExplodedEvent().OnNext();
    // An explosion completes a lesson too, though the test allows it 11.1 seconds, where the
    // defusal before it needed about 8: not over at 7.9, over at 8.1.
    Advance(11100ms);
    ASSERT_TRUE(controller->IsIn<SentrovaFTUEThirdPassengerState>());
    EXPECT_FALSE(TrainingDone());

    // The end of the wave marks the training as done at once. The round follows later and has
    // reached BoardingCloseState after 17.1 seconds.
    WavesProvider::OnFinishWaveEvent().OnNext({WavesProvider::WaveTimeLeft().Value()});
    EXPECT_TRUE(TrainingDone());
    EXPECT_EQ(radioView->LastLine(), radioView->sentrovaFinal);
    Advance(17100ms);
    EXPECT_TRUE(controller->IsIn<BoardingCloseState>());
    EXPECT_EQ(enabled.back().stampType, passengers::StampType::Deny) << "both stamps work again";
}

TEST_F(Bomb, TheRadioLoadsItsLinesOnlyForTheTrainingAndSaysOneAtATime) {
    const auto intro = SoundLibrary::Clip("tutorial/bomb_introduction");
    const auto defusedLine = SoundLibrary::Clip("tutorial/bomb_defused");
    const auto radio = [&] {
        // Both clips are unloaded first, so IsLoaded tells what this radio did and not what an
        // earlier one left behind.
        intro->UnloadData();
        defusedLine->UnloadData();
        Ref<FTUERadioView> view;
        // The other lines are left out, and skipped.
        Object::Create("Radio", [&](Object& root) {
            view = root.Add<FTUERadioView>();
            view->radioAudioSource = root.Add<AudioSource>();
            view->sentrovaIntroduction = intro;
            view->sentrovaBombDefused = defusedLine;
        });
        Step();
        return view;
    };

    const auto view = radio();
    EXPECT_TRUE(intro->IsLoaded() && defusedLine->IsLoaded());
    view->PlaySentrovaIntroductionAudio();
    view->PlayBombDefusedAudio();
    EXPECT_EQ(view->radioAudioSource->Clip(), defusedLine) << "a new line cuts the last one off";
    EXPECT_TRUE(view->radioAudioSource->IsPlaying());
    view->UnloadAudio();
    EXPECT_FALSE(intro->IsLoaded() || defusedLine->IsLoaded());
    view->GetObject().Destroy();

    // With the training marked complete, the second radio is built the same way but leaves its
    // clips unloaded.
    FTUEProvider::GetCompleteFTUE()->Execute(FtueType::Sentrova);
    radio();
    EXPECT_FALSE(intro->IsLoaded() || defusedLine->IsLoaded());
}

/// The device as the catalogue's bomb is built, held by a hand and pressed by a finger.
class BombDevice : public RulesTest {
protected:
    BombDevice() {
        scenes::RegisterContent();
        Object::Create("Bomb", [this](Object& root) {
            scenes::BuildBombDevice(scenes::AddItemParts(root, "items/bomb"));
            view = root.Get<BombView>();
            // Held things are shown before it.
            root.AddChild("Eye", {0, 1.6f, -1}).Add<Camera>();
            hand = root.AddChild("Hand").Add<Hand>();
            finger = root.AddChild("Finger").Add<Hand>();
        });
        Step();
    }

    // Presses the way a finger does: the button is selected for one frame and released for the
    // next, so a following press counts as new.
    void Press(int colour) {
        finger->Select(*view->lightButtons[std::size_t(colour)]->button);
        Step();
        finger->ReleaseAll();
        Step();
    }
    std::vector<int> Lit() const {
        std::vector<int> lit;
        for (int i = 0; i < int(view->lightButtons.size()); ++i) {
            if (view->lightButtons[std::size_t(i)]->IsLit()) lit.push_back(i);
        }
        return lit;
    }

    Ref<BombView> view;
    Ref<Hand> hand, finger;
};

TEST_F(BombDevice, APressEndsTheWarningLightAndTheDisplay) {
    hand->Select(*view->interactable);
    Step();
    ASSERT_TRUE(view->prePatternContainer->IsActive());
    // Pressed while the warning light is on, before the pattern. Three more seconds are let pass
    // to show that the pattern is not merely late.
    Press(0);
    EXPECT_FALSE(view->prePatternContainer->IsActive());
    Advance(3s);
    EXPECT_THAT(Lit(), IsEmpty()) << "no pattern is shown after a press";
}

TEST_F(BombDevice, AFinishedBombIsNotRestartedByAnEarlierWrongPress) {
    hand->Select(*view->interactable);
    int first = -1;
    ASSERT_TRUE(AdvanceUntil([&] { return !Lit().empty() && (first = Lit().front()) >= 0; }, 10s));
    // The next index, wrapping from 3 to 0, is sure to differ from the first colour, so this is a
    // wrong press. The right wire is cut straight after it, and 4 seconds give a restart time to
    // show; the solution's button alone is lit at the end.
    Press((first + 1) % 4);
    view->cables[std::size_t(view->Solution())]->Cut();
    Advance(4s);
    EXPECT_TRUE(view->IsPuzzleFinished());
    EXPECT_FALSE(view->prePatternContainer->IsActive());
    EXPECT_THAT(Lit(), ElementsAre(view->Solution()));
}

TEST_F(BombDevice, ReachingForItInATerroristsHandIsReportedOnceInTwoSeconds) {
    const auto& reached = Record(SentrovaEventsProvider::OnTryTakingBombEvent());
    const auto terrorists = view->GetObject().Get<BombInTerroristHandView>();
    EXPECT_FALSE(terrorists->reach->GetObject().IsActive()) << "lying loose, a tap on it takes it";
    terrorists->TryToTakeIt();
    // This second try is dropped. The one at 2.1 seconds is reported although it comes just 1.1
    // after the dropped one, so the two seconds run from the last report and not from the last
    // try.
    Advance(1s);
    terrorists->TryToTakeIt();
    EXPECT_EQ(reached.size(), 1u);
    Advance(1100ms);
    terrorists->TryToTakeIt();
    EXPECT_EQ(reached.size(), 2u);
}

TEST_F(BombDevice, TheBangOutlivesTheBombForTheLengthOfItsClipAndNoLonger) {
    // Taken before the explosion, because the view is gone one frame later and the sound could no
    // longer be reached through it.
    const Ref<foundation::LocalizedAudioResource> bang = view->audio.bombExplosion;
    const Seconds length = bang->Length();
    ASSERT_GT(length, 0s);
    view->Explode();
    Step();
    EXPECT_FALSE(view) << "the bomb goes at once";
    ASSERT_TRUE(bang) << "its sound does not go with it";
    Advance(length - 100ms);
    EXPECT_TRUE(bang);
    Advance(200ms);
    EXPECT_FALSE(bang) << "nor does it stay behind for the rest of the match";
}

/// The desk's cutter beside the bomb, within reach of both the officer's hands.
class WireCutter : public BombDevice {
protected:
    WireCutter() {
        // A kinematic body is not moved by gravity or contacts, so the wires stay where the jaws
        // are placed.
        view->GetObject().Get<RigidBody>()->SetKinematic(true);
        Object::Create("Desk", [this](Object& desk) {
            left = desk.AddChild("Left hand").Add<Hand>(HandSide::Left);
            right = desk.AddChild("Right hand").Add<Hand>(HandSide::Right);
            cutter = scenes::AddWireCutter(desk, *left, *right).Get<CableCutterView>();
        });
        Step();
    }

    /// 0 open, 1 shut.
    float Closure() const {
        // The jaw's yaw falls from the open angle to 0 as it shuts: half the open yaw gives 0.5,
        // and no yaw gives 1.
        return 1 - EulerAngles(cutter->upperPart->LocalRotation()).y / scenes::WireCutterJawOpenYaw;
    }
    /// Brings the held cutter's jaws round a wire, and lets the physics see it there.
    void HoldJawsAt(Hand& hand, int wire) {
        // The aim is a point 0.0175 along the wire's own y axis from its origin. Taking jawOffset
        // off moves the hand back so that the jaws, and not the hand, end up there.
        const Object& cable = view->cables[std::size_t(wire)]->GetObject();
        hand.GetObject().SetPosition(cable.Position() + cable.Rotation() * Vec3(0, 0.0175f, 0) - cutter->jawOffset);
        Advance(200ms);
    }
    // The cut comes from activating the hand, apart from the trigger value that moves the jaws.
    // Both halves get a frame of their own.
    void Pull(Hand& hand) {
        hand.Activate();
        Step();
        hand.Deactivate();
        Step();
    }
    bool IsCut(int wire) const { return view->cables[std::size_t(wire)]->IsCut(); }

    Ref<Hand> left, right;
    Ref<CableCutterView> cutter;
};

TEST_F(WireCutter, TheJawsFollowTheTriggerOfTheHandThatHoldsItEveryFrame) {
    right->Select(*cutter->interactable);
    // The pulls go up and down to show that the jaws follow both ways, and a pull of 1.5 stops at
    // fully shut.
    for (const auto& [pulled, closure] : {std::pair(0.5f, 0.5f), {0.25f, 0.25f}, {1.5f, 1.f}, {0.f, 0.f}}) {
        right->trigger.Set(pulled);
        Step();
        EXPECT_NEAR(Closure(), closure, 1e-3f) << pulled;
    }
    left->trigger.Set(1);
    Step();
    EXPECT_NEAR(Closure(), 0, 1e-3f) << "the empty hand's trigger does nothing";

    right->trigger.Set(0.8f);
    Step();
    right->ReleaseAll();
    Step();
    EXPECT_NEAR(Closure(), 0, 1e-3f) << "let go, it lies open";
    // The left trigger is still at 1 from before, so the jaws shut once this hand takes hold.
    left->Select(*cutter->interactable);
    Step();
    EXPECT_NEAR(Closure(), 1, 1e-3f) << "the other hand takes it with its trigger pulled";
}

TEST_F(WireCutter, ASecondPullWithinASecondCutsNothing) {
    right->Select(*cutter->interactable);
    HoldJawsAt(*right, 0);
    Pull(*right);
    EXPECT_TRUE(IsCut(0));

    // Moving to the next wire takes 0.2 seconds of game time and a few frames, well inside the
    // pause between cuts.
    HoldJawsAt(*right, 1);
    Pull(*right);
    EXPECT_FALSE(IsCut(1)) << "within the second of the last pull";
    Advance(1s);
    Pull(*right);
    EXPECT_TRUE(IsCut(1));
    EXPECT_FALSE(IsCut(2) || IsCut(3));
}

}  // namespace
}  // namespace velmora::round
