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
    presenter_ = CreatePresenter();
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

LobbyWithMultiplayerLeaderboardPresenter::LobbyWithMultiplayerLeaderboardPresenter(
    ILobbyWithMultiplayerLeaderboardView& view, std::shared_ptr<commerce::IGetScores> singleplayerScores,
    std::shared_ptr<commerce::IGetScores> multiplayerScores, std::shared_ptr<ILeaderboardsCache> cache)
    : view_(view), cache_(std::move(cache)) {
    using View = ILobbyWithMultiplayerLeaderboardView;
    view_.OnToggleSingleplayer().Subscribe(
        subscriptions_, [this] { Show(cache_->SingleplayerScores(), &View::ShowSingleplayerTexts); });
    view_.OnToggleMultiplayer().Subscribe(subscriptions_,
                                          [this] { Show(cache_->MultiplayerScores(), &View::ShowMultiplayerTexts); });
    singleplayerScores->Execute().Subscribe(
        subscriptions_, [this](const commerce::LeaderboardScores& scores) { cache_->LoadSingleplayerScores(scores); },
        [this](const Error& error) { cache_->OnErrorSingleplayer(error); });
    multiplayerScores->Execute().Subscribe(
        subscriptions_, [this](const commerce::LeaderboardScores& scores) { cache_->LoadMultiplayerScores(scores); },
        [this](const Error& error) { cache_->OnErrorMultiplayer(error); });
    Show(cache_->SingleplayerScores(), &View::ShowSingleplayerTexts);
}

std::unique_ptr<LobbyWithMultiplayerLeaderboardPresenter> LobbyWithMultiplayerLeaderboardPresenter::With(
    ILobbyWithMultiplayerLeaderboardView& view) {
    return std::make_unique<LobbyWithMultiplayerLeaderboardPresenter>(
        view, commerce::LeaderboardProvider::GetScoresAction(),
        commerce::LeaderboardProvider::GetMultiplayerScoresAction(), std::make_shared<LeaderboardsCache>());
}

void LobbyWithMultiplayerLeaderboardPresenter::Show(const Observable<commerce::LeaderboardScores>& scores,
                                                    void (ILobbyWithMultiplayerLeaderboardView::*texts)()) {
    shown_.Clear();
    scores.Subscribe(
        shown_,
        [this, texts](const commerce::LeaderboardScores& page) {
            (view_.*texts)();
            view_.ShowLeaderboard(page);
        },
        [this](const Error&) { view_.ShowErrorMessage(); });
}

}  // namespace velmora::multiplayer
