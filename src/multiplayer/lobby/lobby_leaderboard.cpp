#include "multiplayer/lobby/lobby_leaderboard.h"

namespace velmora::multiplayer {

LobbyLeaderboardPresenter::LobbyLeaderboardPresenter(ILobbyLeaderboardView& view,
                                                     std::shared_ptr<commerce::IGetScores> getScores) {
    getScores->Execute().Subscribe(
        subscriptions_, [&view](const commerce::LeaderboardScores& scores) { view.ShowLeaderboard(scores); },
        [&view](const Error&) { view.ShowErrorMessage(); });
}

std::unique_ptr<LobbyLeaderboardPresenter> LobbyLeaderboardPresenter::With(ILobbyLeaderboardView& view) {
    return std::make_unique<LobbyLeaderboardPresenter>(view, commerce::LeaderboardProvider::GetScoresAction());
}

void LobbyLeaderboardView::Start() {
    presenter_ = LobbyLeaderboardPresenter::With(*this);
    OnStart();
}

void LobbyLeaderboardView::OnDestroyed() {
    if (presenter_) presenter_->Dispose();
}

void LobbyLeaderboardView::ShowLeaderboard(const commerce::LeaderboardScores& scores) {
    DestroyPreviousItems();
    // An empty month has nobody to crown.
    guardOfTheMonthText->SetText(scores.scores.empty() ? "" : scores.scores.front().nickname);
    const int top =
        std::min(GetAmountOfTopPlayerToShow(scores, scores.playerScore.position), int(scores.scores.size()));
    for (int i = 0; i < top; ++i) InstantiateScoreItem(scores.scores[i]);
    if (!ShouldFillTopPlayersWithLocalAndAdjacents(scores)) return;
    // A page without a player above him has nobody to show there, and no empty row.
    if (scores.upperPlayerScore.HasUser()) InstantiateScoreItem(scores.upperPlayerScore);
    InstantiateScoreItem(scores.playerScore);
    if (scores.lowerPlayerScore.HasUser()) InstantiateScoreItem(scores.lowerPlayerScore);
}

void LobbyLeaderboardView::ShowErrorMessage() {
    DestroyPreviousItems();
    if (errorMessage) errorMessage->SetActive(true);
}

}  // namespace velmora::multiplayer
