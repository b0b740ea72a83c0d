/*
 * Drives the match's wave spawner through its two switches, prepare and spawn, and checks the
 * order in which waves are announced, finished and cleared. The fixture writes these events into
 * one list, so a test can compare the whole sequence. Building takes time, so a wave shows up only
 * after the clock has been advanced.
 */
#include "waves/waves_test.h"

namespace velmora::waves {
namespace {

using testing::ElementsAre;

class MatchWaves : public WavesTest {
protected:
    static constexpr auto BuildTime = 5s;

    MatchWaves() {
        // Subscribed before a test makes its first update, so the list holds the events from the
        // start.
        WavesProvider::OnSpawnNewWaveEvent().Subscribe(
            subscriptions, [this](const auto& event) { events.push_back(event.waveData.GetNumberWithFormat()); });
        WavesProvider::OnFinishWaveEvent().Subscribe(subscriptions, [this] { events.push_back("finish"); });
        WavesProvider::OnClearPassengerLineEvent().Subscribe(subscriptions, [this] { events.push_back("clear"); });
    }

    static void Update(bool prepare, bool spawn) { WavesProvider::GetMultiplayerWaveSpawner()->Update(prepare, spawn); }
    static int CurrentWave() { return WavesProvider::GetWaveService()->GetCurrentWave().waveNumber; }

    std::vector<std::string> events;
};

TEST_F(MatchWaves, AnEmptyLineIsFollowedByTheNextWave) {
    Update(true, true);
    Advance(BuildTime);
    // The test itself reports the empty line here, and the next wave must follow without another
    // update.
    WavesProvider::OnFinishWaveEvent().OnNext({});
    Advance(BuildTime);
    EXPECT_THAT(events, ElementsAre("01", "finish", "02"));
}

TEST_F(MatchWaves, AClosedGateHoldsTheNextWaveReady) {
    Update(true, true);
    Advance(BuildTime);
    // With spawning closed, the five seconds that follow are enough to build the second wave, yet
    // "02" must not appear.
    Update(true, false);
    Advance(BuildTime);
    Update(false, true);
    EXPECT_THAT(events, ElementsAre("01", "finish", "clear"));

    Update(true, true);
    // No time passes between the update and this check, so the wave must have been ready
    // beforehand.
    EXPECT_EQ(events.back(), "02");
}

TEST_F(MatchWaves, AWaveUnderWayIsDroppedWhenTheMatchStops) {
    Update(true, true);
    Update(false, false);
    // Gives a build that was not dropped the time to finish, which would show as "01" in the list.
    Advance(BuildTime);
    EXPECT_THAT(events, ElementsAre("finish", "clear"));
    EXPECT_EQ(CurrentWave(), 0);
}

TEST_F(MatchWaves, FailedPassengersAreToldApartAcrossWavesAndForgottenWhenARoundBegins) {
    const auto failed = WavesProvider::CriminalFailedRepository();
    // Both passengers are default-made and so have equal fields. Only their addresses tell them
    // apart.
    const auto caught = std::make_shared<const PassengerData>();
    const auto missedWithTheSameId = std::make_shared<const PassengerData>();
    Update(true, true);
    failed->AddCriminal(nullptr, caught);
    failed->AddCriminal(nullptr, missedWithTheSameId);
    failed->SetAsFailed(missedWithTheSameId);
    // Reporting the same passenger twice must still leave one entry.
    failed->SetAsFailed(missedWithTheSameId);

    Update(true, false);
    EXPECT_THAT(failed->GetCriminalFailedOnes(),
                ElementsAre(testing::Field(&PassengerFailedData::passengerData, missedWithTheSameId)));
    EXPECT_TRUE(failed->GetMissFlightFailedOnes().empty());

    // The failures stay readable while spawning is closed and go once it opens again.
    Update(true, true);
    EXPECT_TRUE(failed->GetCriminalFailedOnes().empty());
}

}  // namespace
}  // namespace velmora::waves
