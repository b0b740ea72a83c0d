/*
 * Draws, reads and marks the one bingo card held by the repository. CreateBingo stores a shuffled
 * card, GetBingo hands out a copy while the feature is on, and MarkSquare changes a copy, writes
 * it back and then pays. Payment goes through Reward, which picks coins or leaderboard points by
 * feature toggle. A caller that keeps its own copy of the card has to mark that copy itself.
 */
#include "round/bingo/bingo_actions.h"

#include <algorithm>
#include <set>

#include "app_services/api/analytics.h"
#include "app_services/api/feature_toggles.h"
#include "app_services/api/remote_config.h"
#include "commerce/api/leaderboards.h"
#include "items/api/passenger_items.h"
#include "passengers/api/eccentric_passengers.h"
#include "passengers/api/passenger_events.h"
#include "round/bingo/bingo_provider.h"
#include "round/bingo/bingo_repository.h"
#include "round/rules/earned_coins.h"
#include "waves/api/wave_result.h"

namespace velmora::round {
namespace {

using app_services::EventCategories;
using FeatureToggleIds = app_services::FeatureTogglesIds;

const char* KindOf(BingoSquareType type) { return type == BingoSquareType::PassengerItem ? "item" : "passenger"; }

/// Coins when the soft currency is on, leaderboard points otherwise.
int Reward(const char* coinsConfig, const char* source, int points, const char* loggedAs) {
    if (app_services::IsFeatureEnabled(FeatureToggleIds::IsSoftCurrencyEnabled)) {
        const int amount = app_services::RemoteConfigProvider::GetRemoteConfigService()->GetIntConfig(coinsConfig);
        return GrantEarnedCoins(amount, source, source);
    }
    // Static, so that the subscription outlives this call: the result of the posting arrives after
    // the points have been returned. A failed posting is only logged, and the caller still reports
    // the points.
    static CompositeDisposable submissions;
    commerce::LeaderboardProvider::AddSingleplayerExpiringScoresAction()->Execute(points).Subscribe(
        submissions, [loggedAs] { Log::Info("{}", loggedAs); },
        [](const Error& error) { Log::Error("The bingo points were not posted: {}", error.Message()); });
    return points;
}

}  // namespace

std::optional<Bingo> GetBingo::Execute() const {
    // No value means either that bingo is off or that no card is stored. Switching the feature off
    // leaves the stored card untouched.
    if (!app_services::IsFeatureEnabled(FeatureToggleIds::IsBingoEnabled)) return std::nullopt;
    return BingoProvider::BingoRepository()->GetCurrentBingo();
}

std::optional<Bingo> CreateBingo::Execute(int width, int height, int eccentricCharactersCount) {
    std::vector<BingoSquare> squares;

    const auto eccentrics = passengers::PassengerProvider::EccentricPassengerRepository();
    std::set<std::string> used;
    // The bound on Count() also lets the inner loop end. With 3 eccentrics known and 5 wanted, it
    // stops after 3 instead of searching for a fourth unused id.
    for (int i = 0; i < eccentricCharactersCount && i < eccentrics->Count(); ++i) {
        std::string id;
        do {
            id = eccentrics->GetRandomEccentricPassengerId();
        } while (used.contains(id));
        used.insert(id);
        squares.push_back({BingoSquareType::EccentricPassenger, id, false});
    }

    std::vector<std::string> candidates;
    for (const auto& entry :
         items::PassengerItemsProvider::PassengerItemsRepository()->GetAllItemsExceptBombAndSabotage({}, "")) {
        if (std::ranges::find(BingoProvider::WhiteList(), entry->itemName) != BingoProvider::WhiteList().end())
            candidates.push_back(entry->itemName);
    }
    // Items fill whatever the eccentrics leave: a 3 by 3 card with 2 eccentrics needs 7 items, and
    // one with none needs 9.
    const int itemSquares = width * height - int(squares.size());
    // Leaves before anything is stored, so the previous card remains the current one.
    if (itemSquares > int(candidates.size())) {
        Log::Warning("The bingo white list names {} items, and a card needs {}", candidates.size(), itemSquares);
        return std::nullopt;
    }
    for (int i = 0; i < itemSquares; ++i) {
        const auto pick = candidates.begin() + random_.Range(0, int(candidates.size()));
        squares.push_back({BingoSquareType::PassengerItem, *pick, false});
        // A drawn candidate is removed so that it cannot come up again. The size check above
        // guarantees that one is left for each round of the loop.
        candidates.erase(pick);
    }

    Bingo bingo{random_.RandomizeList(squares), width, height};
    BingoProvider::BingoRepository()->SetCurrentBingo(bingo);
    app_services::TagEvent(EventCategories::Gameplay, "bingo_start");
    return bingo;
}

// Expects a square that is still unmarked, as BingoPresenter::MarkFirst picks it, because every
// call pays and sends the event. Without a stored card nothing happens and the result is empty.
MarkResult MarkSquare::Execute(int row, int column) const {
    const auto repository = BingoProvider::BingoRepository();
    auto bingo = repository->GetCurrentBingo();
    if (!bingo) return {};
    // Squares lie row by row: on a card 3 wide, row 1 and column 2 give index 5. The reference
    // points into the local copy, so the mark must be written back to count.
    auto& square = bingo->squares.at(std::size_t(column + row * bingo->width));
    square.isMarked = true;
    // Stored before anything is paid, so that a failing reward does not lose the mark.
    repository->SetCurrentBingo(bingo);

    const char* kind = KindOf(square.type);
    app_services::TagEvent(EventCategories::Gameplay, "bingo_scan",
                           {{"type", kind}, {"result", "correct"}, {"marked", std::to_string(bingo->TotalMarks())}});
    using waves::ScoringConstants::BingoCompleted;
    using waves::ScoringConstants::BingoMark;
    int reward =
        Reward("bingo_mark_coins_quantity", "bingo_mark", BingoMark, "Bingo square score added to leaderboard");
    passengers::PassengerProvider::BingoMarkedEvent().OnNext({{square.type, square.name, true}});

    const bool completed = bingo->IsCompleted();
    if (completed) {
        app_services::TagEvent(EventCategories::Gameplay, "bingo_complete", {{"type", kind}});
        // Added to the reward of the mark itself. If a mark paid 10 and a completion 50, the last
        // square would report 60.
        reward += Reward("bingo_complete_coins_quantity", "bingo_complete", BingoCompleted,
                         "Bingo completed score added to leaderboard");
    }
    return {completed, reward, app_services::IsFeatureEnabled(FeatureToggleIds::IsSoftCurrencyEnabled)};
}

}  // namespace velmora::round
