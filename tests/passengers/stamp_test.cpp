/*
 * Checks what a stamp books for the passenger at the desk: points, analytics, the passport's state
 * and the progression. The passenger is put straight into the repository, so no line or body is
 * needed. A fake points book replaces the multiplayer request and keeps what the stamp sent.
 */
#include "passengers/api/stamp.h"

#include "multiplayer/api/match_provider.h"
#include "passengers/api/line.h"
#include "round/progression/progression_service.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"

namespace velmora::passengers {
namespace {

using multiplayer::PassengerPointsType;

// Remembers only the latest booking and is empty until the first, so a stamp that books nothing
// cannot pass for a match at the start.
struct PointsBook final : multiplayer::IRequestAddPointsForMultiplayer {
    void Execute(PassengerPointsType type) override { last = type; }
    std::optional<PassengerPointsType> last;
};

class StampUseCase : public GameTest {
protected:
    // The book is shared with the provider, so the test reads the same object the stamp writes to.
    StampUseCase() { Provider::Set<multiplayer::IRequestAddPointsForMultiplayer>(points); }

    static void Stamp(const waves::PassengerData& passenger, bool approved) {
        PassengersLineProvider::PassengerBeingInspectedRepository()->Set(
            std::make_shared<waves::PassengerData>(passenger));
        PassportProvider::Stamp()->Execute(approved, IStamp::Passport);
    }

    AnalyticsRecorder analytics;
    std::shared_ptr<PointsBook> points = std::make_shared<PointsBook>();
};

TEST_F(StampUseCase, BooksEachVerdictByWhatThePassengerIs) {
    using enum PassengerPointsType;
    // A criminal's rejection is booked by its ground: an illegal face alone, an illegal item
    // alone, or two grounds together, which have a type of their own.
    const struct {
        waves::PassengerData passenger;
        bool approved;
        PassengerPointsType points;
        bool correct;
    } verdicts[]{
        {{}, true, ApprovedTourist, true},
        {{}, false, RejectedTourist, false},
        {{.isCriminal = true, .hasIllegalFace = true}, true, ApprovedCriminal, false},
        {{.isCriminal = true, .hasIllegalFace = true}, false, RejectedWanted, true},
        {{.isCriminal = true, .hasIllegalItem = true}, false, RejectedIllegalItem, true},
        {{.isCriminal = true, .hasIllegalFace = true, .hasIllegalLuggage = true}, false, RejectedTwoItemCriminal, true},
    };
    for (const auto& verdict : verdicts) {
        Stamp(verdict.passenger, verdict.approved);
        EXPECT_EQ(points->last, verdict.points);
        EXPECT_EQ(analytics.Events("gpy_stamp").back()["was_correct"], Json(verdict.correct));
        EXPECT_EQ(PassportRepositoryProvider::CurrentPassportRepository()->IsApproved(), verdict.approved);
    }

    // Both approvals count towards the progression, the wrong one too.
    round::WavesProgressionProvider::ProcessProgressionFinishRound()->Execute(true);
    // Of the six verdicts above, only the first and the third were approvals, which makes 2.
    EXPECT_EQ(round::WavesProgressionProvider::ProgressionService()->GetProgression().currentPassengers, 2);
}

TEST_F(StampUseCase, IgnoresAnEmptyDesk) {
    // With nobody at the desk a stamp must raise no event and leave the passport unstamped.
    const auto& stamps = Record(StampEventsProvider::OnStampEvent());
    PassportProvider::Stamp()->Execute(true, IStamp::MobileUI);
    EXPECT_TRUE(stamps.empty());
    EXPECT_FALSE(PassportRepositoryProvider::CurrentPassportRepository()->IsStamped());
}

}  // namespace
}  // namespace velmora::passengers
