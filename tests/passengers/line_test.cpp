/*
 * Follows waves through the line: the order of arrival, the sharing of bodies, the count of those
 * waiting, and waves that are cut short or hold a passenger who cannot be dressed. Each test
 * boards a wave, waits for someone at the desk, judges him and compares the recorded verdicts and
 * wave ends with the wave. A stamp alone does not finish a passenger, since his verdict is
 * recorded later. Some tests therefore shorten his exit by waiting 2.1 seconds and raising
 * OnPassengerLeaves themselves.
 */
#include "passengers/booth_test.h"
#include "passengers/line/disconnect_view.h"
#include "round/api/bomb.h"
#include "round/api/environment.h"

namespace velmora::passengers {
namespace {

using Line = BoothTest;

TEST_F(Line, AHastyOfficerJudgesALongWaveInOrder) {
    const auto wave = Travellers(9);
    Board({.waveNumber = 1, .passengersData = wave});

    for (std::size_t i = 0; i < wave.size(); ++i) {
        ASSERT_TRUE(AwaitArrival(i + 1));
        EXPECT_EQ(arrivals[i].generatedPassenger, wave[i]);
        EXPECT_EQ(PassengersLineProvider::PassengerBeingInspectedRepository()->Get(), wave[i]);
        // Holds before the last stamp as well: the wave may not end while a passenger is still to
        // be judged.
        EXPECT_TRUE(waveEnds.empty());
        Judge(true);
    }
    ASSERT_TRUE(AdvanceUntil([&] { return !waveEnds.empty(); }));

    ASSERT_EQ(verdicts.size(), wave.size());
    for (std::size_t i = 0; i < wave.size(); ++i) EXPECT_EQ(verdicts[i].passengerData, wave[i]);
    EXPECT_EQ(WavesProvider::PassengersEvaluated().Value(), 9);
    EXPECT_EQ(analytics.Events("gpy_start_round").size(), 1u);
    EXPECT_LT(booth.line->GetPassengers().size(), wave.size()) << "bodies are reused";
}

/// A stamp counts those waiting in the line behind the judged one, not those whose bodies are still being dressed.
TEST_F(Line, EachStampCountsThoseWaitingInTheLine) {
    const auto wave = Travellers(5);
    Board({.passengersData = wave});
    const auto inspected = [] { return PassengersLineProvider::PassengerBeingInspectedRepository()->Get(); };
    const auto remaining = [&] { return analytics.Events("gpy_stamp").back()["remaining_passengers"].AsInteger(); };
    ASSERT_TRUE(AdvanceUntil([&] { return inspected() != nullptr; }));
    // He is stamped as soon as the repository names him, without waiting for his arrival at the
    // desk.
    Judge(true);
    EXPECT_EQ(remaining(), 0) << "the other four are still being dressed";
    Advance(2.1s);
    // Raised by hand in place of his walk out, which frees the desk for the next passenger.
    PassengerProvider::OnPassengerLeaves().OnNext();
    const auto line = PassengersLineProvider::PassengersInLineRepository();
    // Of the five, one has left and one is being inspected, so three remain. Waiting for both
    // conditions makes sure the others have been dressed and have joined the line before the
    // counting starts.
    ASSERT_TRUE(AdvanceUntil([&] { return inspected() == wave[1] && line->RemainingPassengers() == 3; }));

    std::vector<std::int64_t> counts;
    for (std::size_t i = 1; i < wave.size(); ++i) {
        // The first passenger was sent off before he arrived, so passenger i is arrival number i
        // here, not i + 1.
        ASSERT_TRUE(AwaitArrival(i));
        ASSERT_EQ(inspected(), wave[i]);
        // Odd passengers are denied and even ones approved, which shows that the count does not
        // depend on the verdict.
        Judge(i % 2 == 0);
        counts.push_back(remaining());
    }
    EXPECT_THAT(counts, testing::ElementsAre(3, 2, 1, 0));
}

TEST_F(Line, ThoseWhoFindNoSpotFollowInOrder) {
    const auto wave = Travellers(7);
    Board({.passengersData = wave});
    // Long enough for every spot to be taken. Five of the seven then have a body in the line.
    Advance(35s);
    EXPECT_EQ(booth.line->GetPassengers().size(), 5u);
    // Seven less the one being inspected makes six, so the two without a spot are counted too.
    EXPECT_EQ(PassengersLineProvider::PassengersInLineRepository()->RemainingPassengers(), 6);

    for (std::size_t i = 0; i < wave.size(); ++i) {
        ASSERT_TRUE(AwaitArrival(i + 1));
        EXPECT_EQ(Front().PassengerData(), wave[i]);
        Judge(true);
    }
}

TEST_F(Line, TheWaveWaitsForAPassengerWhoIsStillBeingDressed) {
    const auto wave = Travellers(2);
    Board({.passengersData = wave});
    ASSERT_TRUE(
        AdvanceUntil([] { return PassengersLineProvider::PassengerBeingInspectedRepository()->Get() != nullptr; }));
    Judge(true);
    Advance(2.1s);
    // He leaves while the second is still being dressed. The desk is then empty and one verdict is
    // in, yet the wave must stay open until the second has had his turn.
    PassengerProvider::OnPassengerLeaves().OnNext();

    ASSERT_EQ(verdicts.size(), 1u);
    EXPECT_TRUE(waveEnds.empty());
    Advance(5s);
    EXPECT_EQ(PassengersLineProvider::PassengerBeingInspectedRepository()->Get(), wave[1]);
}

TEST_F(Line, TheEndOfAWaveDropsItsSpawnsAndItsVerdict) {
    Board({.passengersData = Travellers(4)});
    ASSERT_TRUE(AwaitArrival(1));
    // The stamp is given but the passenger has not left, so his verdict is still pending when the
    // wave ends.
    Judge(true);
    WavesProvider::OnFinishWaveEvent().OnNext({});
    // Ending a wave that has already ended must change nothing.
    WavesProvider::OnFinishWaveEvent().OnNext({});
    // Gives late spawns and the pending verdict time to show up if the end of the wave had not
    // dropped them.
    Advance(20s);

    EXPECT_TRUE(verdicts.empty());
    // The bodies stay in the line's list for reuse, only switched off.
    for (const auto& passenger : booth.line->GetPassengers()) EXPECT_FALSE(passenger->GetObject().IsActive());

    // A fresh wave must still get through after the interrupted one.
    const auto next = Traveller();
    Receive(next);
    EXPECT_EQ(PassengersLineProvider::PassengerBeingInspectedRepository()->Get(), next);
}

TEST_F(Line, ADeniedTouristCountsAsAMistakeAndPassesTheDetentionDoor) {
    // Recorded before he arrives, so that a door event raised too early or twice would show in the
    // counts.
    const auto& openings = Record(round::EnvironmentProvider::OnOpenDetentionRoomDoorEvent());
    const auto& closings = Record(round::EnvironmentProvider::OnCloseDetentionRoomDoorEvent());
    const auto tourist = Traveller();
    Receive(tourist);
    // Kept by reference because Front() follows whoever is at the desk, while this test must watch
    // the same body until he is out.
    const PassengerView& view = Front();

    Judge(false);
    // The two advances bracket the moment of the verdict: none at 6.9 seconds after the denial,
    // one at 7.2.
    Advance(6.9s);
    EXPECT_TRUE(verdicts.empty());
    Advance(0.3s);
    ASSERT_EQ(verdicts.size(), 1u);
    EXPECT_TRUE(view.IsInUse()) << "he is still walking out";

    const auto failed = WavesProvider::CriminalFailedRepository()->GetMissFlightFailedOnes();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_TRUE(failed[0].picture);
    ASSERT_TRUE(AdvanceUntil([&] { return !view.IsInUse(); }));
    EXPECT_EQ(openings.size(), 1u);
    EXPECT_EQ(closings.size(), 1u);
}

TEST_F(Line, AnExplosionSendsAwayOnlyTheTrainingTerrorist) {
    Receive(Traveller());
    round::SentrovaEventsProvider::OnBombExplodedEvent().OnNext();
    // An ordinary passenger is not sent away, so no verdict may come from the explosion.
    Advance(10s);
    EXPECT_TRUE(verdicts.empty());

    Board({.passengersData = Travellers(1), .waveType = waves::WaveType::SentrovaFTUE});
    // This type of wave brings its passenger late: after 16 seconds there is still nobody at the
    // desk.
    Advance(16s);
    EXPECT_FALSE(booth.line->GetPassengerBeingInspected());
    ASSERT_TRUE(Reaches("PassengerIdleState"));
    round::SentrovaEventsProvider::OnBombExplodedEvent().OnNext();
    Advance(10s);
    // Nobody stamped him. The explosion alone yields the verdict, and it counts as a denial.
    ASSERT_EQ(verdicts.size(), 1u);
    EXPECT_FALSE(verdicts[0].wasAccepted);
}

TEST_F(Line, LeavingTheMatchEmptiesTheLine) {
    Board({.passengersData = Travellers(3)});
    ASSERT_TRUE(
        AdvanceUntil([] { return PassengersLineProvider::PassengersInLineRepository()->HasPassengersWaiting(); }));

    Object& back = Object::Create("Back to lobby");
    auto& leave = back.AddChild("Yes").Add<ui::Button>();
    back.Add<DisconnectFromServerView>().confirmButton = leave;
    // The confirm button is assigned after the view was added, so some time passes before the
    // click.
    Advance(0.1s);
    leave.Click();
    EXPECT_FALSE(PassengersLineProvider::PassengersInLineRepository()->HasPassengersWaiting());
}

/// A full line, so that each leave dresses the next body, and a way to tell when he has left.
class FullLine : public BoothTest {
protected:
    // Needs a wave of at least five, because it checks that five bodies stand in the line. A
    // longer wave leaves passengers waiting for a spot.
    void Fill(std::vector<PassengerPtr> wave) {
        Board({.passengersData = std::move(wave)});
        ASSERT_TRUE(AwaitArrival(1));
        Advance(35s);
        ASSERT_EQ(booth.line->GetPassengers().size(), 5u);
    }
    // Adds up the four possible outcomes, so a verdict counts once whichever way it went, and one
    // booked twice would show as 2.
    static int Decisions() {
        const auto result = WavesProvider::WaveScoreRepository()->GetWaveResult();
        return result.totalCriminalsRejected + result.totalNotCriminalsApproved + result.totalCriminalsApproved +
               result.totalNotCriminalsRejected;
    }

    const std::vector<OnPassengerLeaveEvent>& leaves = Record(PassengerProvider::OnPassengerLeaves());
};

/// The traveller, with a body that cannot be put together.
PassengerPtr Undressable(const PassengerPtr& traveller) {
    const auto passenger = std::make_shared<waves::PassengerData>(*traveller);
    // The theme is held by pointer. Changing it in place would reach every passenger who shares
    // it, so the copy gets a theme of its own.
    auto theme = std::make_shared<waves::CharacterThemeConfig>(*passenger->theme);
    theme->passengerViewGenerationBlueprint = "characters/nobody";
    passenger->theme = theme;
    return passenger;
}

TEST_F(FullLine, TheVerdictOfOneWhoHasLeftCountsThoughTheClockRunsOutWhileTheNextIsDressed) {
    Fill(Travellers(7));
    Judge(true);
    ASSERT_TRUE(AdvanceUntil([&] { return !leaves.empty(); }));
    // One step after the leave, the freed body is being prepared for the next passenger when the
    // wave ends.
    Step();
    WavesProvider::OnFinishWaveEvent().OnNext({});
    Advance(10s);

    // Unlike a passenger who is stamped but still present, this one has left, so his verdict must
    // survive the end of the wave, exactly once.
    ASSERT_EQ(verdicts.size(), 1u);
    EXPECT_TRUE(verdicts[0].wasAccepted);
    EXPECT_EQ(Decisions(), 1);
    EXPECT_EQ(WavesProvider::PassengersEvaluated().Value(), 1);
}

TEST_F(FullLine, ABodyThatCannotBeDressedIsPassedOverAndTheLineGoesOn) {
    // One who finds a spot at once and one who waits for a spot.
    for (const std::size_t odd : {1u, 5u}) {
        SCOPED_TRACE(odd);
        // Closes the wave of the previous pass. The baselines are taken after it, so this end is
        // not mistaken for the one awaited below.
        WavesProvider::OnFinishWaveEvent().OnNext({});
        const std::size_t before = arrivals.size(), judged = verdicts.size(), ended = waveEnds.size();
        auto wave = Travellers(7);
        wave[odd] = Undressable(wave[odd]);
        Board({.passengersData = wave});

        for (std::size_t i = 0; i < 7; ++i) {
            if (i == odd) continue;
            // Those behind the odd one arrive one number earlier. With odd = 1, wave[0] is arrival
            // 1 and wave[2] is arrival 2 of this pass.
            ASSERT_TRUE(AwaitArrival(before + i + 1 - (i > odd)));
            EXPECT_EQ(arrivals.back().generatedPassenger, wave[i]);
            Judge(true);
        }
        ASSERT_TRUE(AdvanceUntil([&] { return waveEnds.size() > ended; }));
        // Seven passengers less the one passed over.
        EXPECT_EQ(verdicts.size() - judged, 6u);
    }
    EXPECT_THAT(Logged(LogType::Error), testing::Contains(testing::HasSubstr("characters/nobody")));
}

TEST_F(Line, AWaveWhoseLastCannotBeDressedWhileTheDeskWaitsEndsAtOnce) {
    // The desk waits from the start, and after the first has gone while the last is still being dressed.
    for (const bool firstIsJudged : {false, true}) {
        SCOPED_TRACE(firstIsJudged);
        WavesProvider::OnFinishWaveEvent().OnNext({});
        const std::size_t ended = waveEnds.size(), judged = verdicts.size(), arrived = arrivals.size();
        auto wave = firstIsJudged ? std::vector<PassengerPtr>{Traveller(), Undressable(Traveller())}
                                  : std::vector<PassengerPtr>{Undressable(Traveller())};
        Board({.passengersData = wave});
        if (firstIsJudged) {
            ASSERT_TRUE(AwaitArrival(arrived + 1));
            Judge(true);
            Advance(2.1s);
            PassengerProvider::OnPassengerLeaves().OnNext();
            ASSERT_EQ(verdicts.size(), judged + 1);
        }
        // The limit of 3 seconds is part of the test: once the last body has failed, nothing is
        // left to wait for.
        ASSERT_TRUE(AdvanceUntil([&] { return waveEnds.size() > ended; }, 3s));
        // The one who could not be dressed is not counted as evaluated, so a wave of him alone
        // gives 0.
        EXPECT_EQ(WavesProvider::PassengersEvaluated().Value(), firstIsJudged ? 1 : 0);
    }
}

}  // namespace
}  // namespace velmora::passengers
