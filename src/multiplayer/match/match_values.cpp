/*
 * Holds the match's meeting points, shared subjects and properties that otherwise unconnected
 * components fetch from the provider, and the small calculations on its values. Properties and the
 * async subject keep a value for those who subscribe late, while plain subjects reach only those
 * already listening. Components therefore depend on these accessors and not on one another.
 */
#include <fmt/format.h>

#include "engine/core/error.h"
#include "foundation/locator/provider.h"
#include "multiplayer/api/match_provider.h"

namespace velmora::multiplayer {
namespace {

// Fetching and clearing must use the same key, or the clearing would miss the entry that is in
// use.
constexpr auto ConfirmPositionKey = "MultiplayerMatchProvider.OnConfirmPosition";

class MultiplayerPlayerSlotRepository final : public IMultiplayerPlayerSlotRepository {
public:
    void Set(int slot) override { slot_ = slot; }
    std::optional<int> Get() const override { return slot_; }

private:
    // Empty until the first Set, which keeps "no seat yet" apart from seat 0.
    std::optional<int> slot_;
};

}  // namespace

PassengersTypeProcessed PassengersTypeProcessed::Add(PassengerPointsType type) const {
    using Tally = PassengersTypeProcessed;
    // In the order of PassengerPointsType.
    static constexpr std::array Counters{&Tally::safePassengers,    &Tally::rejectedSafePassengers,
                                         &Tally::approvedCriminals, &Tally::illegalItems,
                                         &Tally::wantedCriminals,   &Tally::wantedCriminalsWithIllegalItems,
                                         &Tally::bombSuccess,       &Tally::bombFail};
    // The type's number is the index into the table: 1 raises rejectedSafePassengers, 7 bombFail,
    // and 8 throws. A negative number becomes a huge one in the cast and throws as well.
    if (std::size_t(type) >= Counters.size()) throw OutOfRangeException("requestPointsPassengerType");

    // The count goes up on a copy, and the tally it was called on stays as it was.
    Tally added = *this;
    ++(added.*Counters[std::size_t(type)]);
    return added;
}

std::string MatchStateInformation::GetFormattedTime() const {
    // Gives "2:05" for 125 seconds and "0:59" for 59. Minutes are neither padded nor turned into
    // hours, so 3600 gives "60:00".
    return fmt::format("{}:{:02}", secondsLeft / 60, secondsLeft % 60);
}

// An AsyncSubject delivers its last value on completion and repeats it to later subscribers, so a
// component that starts after the seat was confirmed still learns it.
AsyncSubject<OnConfirmPosition> MultiplayerMatchProvider::OnConfirmPosition() {
    return Provider::Shared<AsyncSubject<multiplayer::OnConfirmPosition>>(ConfirmPositionKey);
}

// A completed subject would go on repeating the old seat, so the entry is dropped before another
// can be confirmed.
void MultiplayerMatchProvider::ClearMultiplayerPosition() {
    Provider::Set<AsyncSubject<multiplayer::OnConfirmPosition>>(nullptr, ConfirmPositionKey);
}

ReactiveProperty<multiplayer::CurrentMultiplayerState> MultiplayerMatchProvider::CurrentMultiplayerState() {
    return Provider::Shared<ReactiveProperty<multiplayer::CurrentMultiplayerState>>(
        "MultiplayerMatchProvider.CurrentMultiplayerState");
}

Subject<multiplayer::OnPlayerDespawnedFromMatch> MultiplayerMatchProvider::OnPlayerDespawnedFromMatch() {
    return Provider::Shared<Subject<multiplayer::OnPlayerDespawnedFromMatch>>();
}

// Nothing is kept for later: points requested before RoundState has spawned, or after it has
// despawned, do not reach it.
Subject<RequestPoints> MultiplayerMatchProvider::GetRequestPoints() {
    return Provider::Shared<Subject<RequestPoints>>();
}

// Found by its type alone. Writers replace the whole struct, as SetInSnapshot does by copying it,
// changing one field and setting it again.
ReactiveProperty<MatchStateInformation> MultiplayerMatchProvider::GetMatchStateInformation() {
    return Provider::Shared<ReactiveProperty<MatchStateInformation>>();
}

std::shared_ptr<IMultiplayerPlayerSlotRepository> MultiplayerMatchProvider::GetMultiplayerPlayerSlotRepository() {
    return Provider::Service<IMultiplayerPlayerSlotRepository, MultiplayerPlayerSlotRepository>();
}

}  // namespace velmora::multiplayer
