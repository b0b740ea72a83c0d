/*
 * Names the score board of a month and binds the score actions to it. Single-player and
 * multiplayer have scopes of their own, which differ by prefix, and each action is built with one
 * of the two. The actions ask for the current scope at every call, so a game left running past the
 * end of a month moves to the new board by itself.
 */
#include <fmt/format.h>

#include "commerce/api/leaderboards.h"
#include "foundation/locator/provider.h"

namespace velmora::commerce {
namespace {

using Scopes = std::shared_ptr<ILeaderboardScopesService>;

/// Each month of the player's own calendar has a board of its own.
class LeaderboardScopesService final : public ILeaderboardScopesService {
public:
    explicit LeaderboardScopesService(std::string prefix) : prefix_(std::move(prefix)) {}

    std::string GetCurrentScope() const override { return ScopeOf(std::chrono::months(0)); }
    std::string GetLastScope() const override { return ScopeOf(std::chrono::months(1)); }

private:
    std::string ScopeOf(std::chrono::months ago) const {
        // The player's local clock is cut down to whole days, so the board changes at local
        // midnight.
        const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(Calendar::LocalNow()));
        // The day is dropped before subtracting, so the 31st cannot lead to a date that does not
        // exist. The subtraction carries into the year: one month before January 2030 is December
        // 2029.
        const auto month = today.year() / today.month() - ago;
        // The month comes first and has no leading zero: prefix "p" in March 2030 gives
        // "p-3-2030". Scores are posted and read under this text, so a change of format would part
        // players from the scores already posted.
        return fmt::format("{}-{}-{}", prefix_, unsigned(month.month()), int(month.year()));
    }

    std::string prefix_;
};

class GetScores final : public IGetScores {
public:
    explicit GetScores(Scopes scopes) : scopes_(std::move(scopes)) {}

    Observable<LeaderboardScores> Execute() override {
        return LeaderboardProvider::GetLeaderboardService()->GetScores(scopes_->GetCurrentScope());
    }

private:
    Scopes scopes_;
};

class AddExpiringScores final : public IAddExpiringScores {
public:
    explicit AddExpiringScores(Scopes scopes) : scopes_(std::move(scopes)) {}

    Observable<Unit> Execute(int score) override {
        return LeaderboardProvider::GetLeaderboardService()->AddExpiringScoreWith(score, scopes_->GetCurrentScope());
    }

private:
    Scopes scopes_;
};

// Only the argument's type is deduced; the caller names the interface and the class. The factory
// captures the argument by reference, so it may run only during this call.
template <class Interface, class Implementation, class Argument>
std::shared_ptr<Interface> Shared(std::string_view key, Argument argument) {
    return Provider::GetOrInstanciate<Interface>([&] { return std::make_shared<Implementation>(argument); }, key);
}

}  // namespace

Scopes LeaderboardProvider::GetLeaderboardScopesService() {
    return Shared<ILeaderboardScopesService, LeaderboardScopesService>("LeaderboardProvider.LeaderboardScopesService",
                                                                       "vantrel");
}

// The class is the same as for single-player, so the key must differ to keep the two services
// apart, and the prefix to keep their boards apart.
Scopes LeaderboardProvider::GetLeaderboardMultiplayerScopesService() {
    return Shared<ILeaderboardScopesService, LeaderboardScopesService>(
        "LeaderboardProvider.LeaderboardMultiplayerScopesService", "vantrel-multiplayer");
}

std::shared_ptr<IGetScores> LeaderboardProvider::GetScoresAction() {
    return Shared<IGetScores, GetScores>("LeaderboardProvider.GetScores", GetLeaderboardScopesService());
}

std::shared_ptr<IGetScores> LeaderboardProvider::GetMultiplayerScoresAction() {
    return Shared<IGetScores, GetScores>("LeaderboardProvider.GetMultiplayerScores",
                                         GetLeaderboardMultiplayerScopesService());
}

std::shared_ptr<IAddExpiringScores> LeaderboardProvider::AddSingleplayerExpiringScoresAction() {
    return Shared<IAddExpiringScores, AddExpiringScores>("LeaderboardProvider.AddSingleplayerExpiringScoresAction",
                                                         GetLeaderboardScopesService());
}

std::shared_ptr<IAddExpiringScores> LeaderboardProvider::AddMultiplayerExpiringScoresAction() {
    return Shared<IAddExpiringScores, AddExpiringScores>("LeaderboardProvider.AddMultiplayerExpiringScores",
                                                         GetLeaderboardMultiplayerScopesService());
}

}  // namespace velmora::commerce
