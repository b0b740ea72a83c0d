/*
 * Stores a high score in the device preferences next to the scope of its board, and checks that
 * scope at each read. An outdated score stays stored but reads as none, until it is overwritten or
 * cleared.
 */
#include "round/scoring/persisted_high_score.h"

#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "foundation/locator/provider.h"
#include "round/scoring/scoring_service.h"

namespace velmora::round {
namespace {

constexpr auto HighScoreKey = "HighScore";
constexpr auto ScopeKey = "Scope";

bool IsLastMonths(std::string_view scope) {
    using namespace std::chrono;
    const auto monthAndYear = text::Split(text::Replace(scope, "vantrel-", ""), '-');
    if (monthAndYear.size() != 2) return false;

    const year_month_day today(floor<days>(Calendar::LocalNow()));
    // Subtracting a month from a year and month crosses the year: in January 2025 this gives
    // December 2024, which the scope "vantrel-12-2024" matches.
    const auto last = today.year() / today.month() - months(1);
    return text::Parse<unsigned>(monthAndYear[0]) == unsigned(last.month()) &&
           text::Parse<int>(monthAndYear[1]) >= int(last.year());
}

}  // namespace

std::optional<int> PersistedHighScoreRepository::Get() const {
    if (!IsLastMonths(Preferences::GetString(ScopeKey))) return std::nullopt;
    return Preferences::GetInt(HighScoreKey);
}

void PersistedHighScoreRepository::Set(int score, std::string_view scope) {
    // An empty optional compares below any number, so a score that no longer counts is replaced
    // even by a lower one.
    if (Get() >= score) return;
    Preferences::SetInt(HighScoreKey, score);
    Preferences::SetString(ScopeKey, scope);
}

void PersistedHighScoreRepository::Clear() {
    Preferences::DeleteKey(HighScoreKey);
    Preferences::DeleteKey(ScopeKey);
}

std::shared_ptr<PersistedHighScoreRepository> ScoringProvider::GetPersistedHighScoreRepository() {
    return Provider::Service<PersistedHighScoreRepository>("ScoringProvider.PersistedHighScoreRepository");
}

}  // namespace velmora::round
