/*
 * Turns the officer's decision on the passenger being inspected into points, a passport state, an
 * event and an analytics tag, and an approval also counts towards the round's progression. The
 * stamp keeps no state of its own: it reads the passenger from one repository and writes the
 * decision to another, which callers can ask until it is cleared.
 */
#include "passengers/api/stamp.h"

#include "app_services/api/analytics.h"
#include "foundation/locator/provider.h"
#include "multiplayer/api/match_provider.h"
#include "passengers/api/line.h"
#include "round/api/progression.h"
#include "waves/api/passenger_data.h"

namespace velmora::passengers {
namespace {

multiplayer::PassengerPointsType PointsFor(const waves::PassengerData& passenger, bool approved) {
    using enum multiplayer::PassengerPointsType;
    if (!passenger.isCriminal) return approved ? ApprovedTourist : RejectedTourist;
    if (approved) return ApprovedCriminal;
    // The face decides first. With a legal face the result is RejectedIllegalItem, whatever was
    // carried; an illegal face with an item or luggage gives RejectedTwoItemCriminal, and alone
    // RejectedWanted.
    if (!passenger.hasIllegalFace) return RejectedIllegalItem;
    return passenger.hasIllegalItem || passenger.hasIllegalLuggage ? RejectedTwoItemCriminal : RejectedWanted;
}

struct Stamp final : IStamp {
    void Execute(bool approved, std::string_view surface) override {
        const auto passenger = PassengersLineProvider::PassengerBeingInspectedRepository()->Get();
        // With nobody under inspection the stamp has no effect at all, not even on the passport.
        if (!passenger) return;

        multiplayer::MultiplayerMatchProvider::GetRequestAddPointsForMultiplayer()->Execute(
            PointsFor(*passenger, approved));
        // Stored before the event goes out, so a subscriber that asks the repository finds this
        // decision.
        PassportRepositoryProvider::CurrentPassportRepository()->Stamp(approved);
        StampEventsProvider::OnStampEvent().OnNext({approved});
        if (approved) round::WavesProgressionProvider::AddPassengerToRoundProgression()->Execute();

        app_services::TagEvent(
            app_services::EventCategories::Gameplay, "stamp",
            {{"decision", approved ? "approved" : "denied"},
             {"was_correct", approved != passenger->isCriminal},
             {"is_criminal", passenger->isCriminal},
             {"surface", surface},
             {"has_bomb", passenger->IsCarryItemABomb()},
             {"remaining_passengers", PassengersLineProvider::PassengersInLineRepository()->RemainingPassengers()}});
    }
};

class CurrentPassportRepository final : public IPassportRepository {
public:
    void Stamp(bool approved) override {
        approved_ = approved;
        stamped_ = true;
    }
    bool IsStamped() const override { return stamped_; }
    bool IsApproved() const override { return approved_; }
    // Leaves the last decision in place, so IsApproved() has meaning only while IsStamped() is
    // true.
    void Clear() override { stamped_ = false; }

private:
    bool stamped_ = false;
    bool approved_ = false;
};

}  // namespace

std::shared_ptr<IStamp> PassportProvider::Stamp() {
    // The namespace is needed: inside this member, plain Stamp would name the function.
    return Provider::Service<IStamp, passengers::Stamp>("PassportProvider.IStamp");
}

std::shared_ptr<IPassportRepository> PassportRepositoryProvider::CurrentPassportRepository() {
    return Provider::Service<IPassportRepository, passengers::CurrentPassportRepository>(
        "PassportProvider.CurrentPassportRepository");
}

}  // namespace velmora::passengers
