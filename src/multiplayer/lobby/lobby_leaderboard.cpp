/*
 * Fetches ranking pages and draws them as rows on a lobby board. The view's Start creates a
 * presenter, which subscribes to the scores and calls back into ShowLeaderboard or
 * ShowErrorMessage; subclasses supply the row count and the rows. The board with two rankings puts
 * a cache in between: both fetches fill it, and each switch only changes which cached page is
 * being watched.
 */
#include "multiplayer/lobby/lobby_leaderboard.h"

#include "round/scoring/ranking_item_view.h"

namespace velmora::multiplayer {

LobbyLeaderboardPresenter::LobbyLeaderboardPresenter(ILobbyLeaderboardView& view,
                                                     std::shared_ptr<commerce::IGetScores> getScores) {
    // The callbacks hold the view by reference, so the view must dispose of this presenter before
    // it goes, as OnDestroyed does.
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
    // The presenter is still null if the board is destroyed before Start has run.
    if (presenter_) presenter_->Dispose();
}

void LobbyLeaderboardView::ShowLeaderboard(const commerce::LeaderboardScores& scores) {
    // Rows are appended below, so without this a second page would pile up under the first.
    DestroyPreviousItems();
    // An empty month has nobody to crown.
    guardOfTheMonthText->SetText(scores.scores.empty() ? "" : scores.scores.front().nickname);
    // The wanted row count takes no notice of how many scores there are; a month with three
    // entries must give three rows, not seven.
    const int top =
        std::min(GetAmountOfTopPlayerToShow(scores, scores.playerScore.position), int(scores.scores.size()));
    for (int i = 0; i < top; ++i) InstantiateScoreItem(scores.scores[i]);
    if (!ShouldFillTopPlayersWithLocalAndAdjacents(scores)) return;
    InstantiateScoreItem(scores.upperPlayerScore);
    InstantiateScoreItem(scores.playerScore);
    // The last player in the ranking has nobody below him.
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
    // Results go to the cache and not to the view, so a page that arrives while the other ranking
    // is chosen does not appear on the board, and switching back needs no new fetch.
    singleplayerScores->Execute().Subscribe(
        subscriptions_, [this](const commerce::LeaderboardScores& scores) { cache_->LoadSingleplayerScores(scores); },
        [this](const Error& error) { cache_->OnErrorSingleplayer(error); });
    multiplayerScores->Execute().Subscribe(
        subscriptions_, [this](const commerce::LeaderboardScores& scores) { cache_->LoadMultiplayerScores(scores); },
        [this](const Error& error) { cache_->OnErrorMultiplayer(error); });
    // Works whether the page is already there or still on its way, since the cache replays its
    // result to late subscribers.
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
    // Drops the watch on the previous ranking, whose late arrival would otherwise replace the one
    // just chosen. Clear, unlike Dispose, leaves the container usable for the next subscription.
    shown_.Clear();
    // The headings change together with the rows, when the page arrives, and not at the moment of
    // the press.
    scores.Subscribe(
        shown_,
        [this, texts](const commerce::LeaderboardScores& page) {
            (view_.*texts)();
            view_.ShowLeaderboard(page);
        },
        [this](const Error&) { view_.ShowErrorMessage(); });
}

void VRLobbyLeaderboardView::DestroyPreviousItems() {
    for (const auto& row : rankingItemsContainer->Children()) row->Destroy();
}

bool VRLobbyLeaderboardView::ShouldFillTopPlayersWithLocalAndAdjacents(
    const commerce::LeaderboardScores& scores) const {
    // Agrees with the limit in GetAmountOfTopPlayerToShow: up to position 7 the player is already
    // among the top rows, and adding him here would show him twice.
    return scores.playerScore.position > TopRows;
}

int VRLobbyLeaderboardView::GetAmountOfTopPlayerToShow(const commerce::LeaderboardScores& scores,
                                                       int playerRank) const {
    if (playerRank <= TopRows) return TopRows;
    // At position 8 with somebody above him, 7 - 3 leaves the best four, and the player with his
    // two neighbours brings the board back to seven rows.
    return scores.upperPlayerScore.HasUser() ? TopRows - 3 : TopRows - 2;
}

void VRLobbyLeaderboardView::InstantiateScoreItem(const commerce::LeaderboardScore& score) {
    const auto& row = score.isLocalPlayer ? playerRankingItemView : otherPlayerRankingItemView;
    row.Instantiate(rankingItemsContainer).Get<round::RankingItemView>()->Init(score);
}

void KeepOneSwitchOn(Component& owner, const Ref<ui::Toggle>& first, const Ref<ui::Toggle>& second) {
    first->SetOnSilently(true);
    second->SetOnSilently(false);
    // Both directions get the same handler, so the rule holds whichever switch is tapped.
    for (const auto& [toggle, other] : {std::pair(first, second), std::pair(second, first)}) {
        toggle->OnChanged().Subscribe(owner, [toggle, other](bool on) {
            // Done silently so that the other switch's handler does not run in turn.
            if (on) other->SetOnSilently(false);
            // Tapping the lit switch turns it off while the other is off too, so it is put back
            // on. Being silent, this does not reach SwitchedOn and the page is not shown anew.
            if (!on && !other->IsOn()) toggle->SetOnSilently(true);
        });
    }
}

Observable<Unit> SwitchedOn(const Ref<ui::Toggle>& toggle) {
    return toggle->OnChanged().Where([](bool on) { return on; }).AsUnit();
}

// Called by the base class's Start, before OnStart sets the switches. Their initial state is set
// silently, so the presenter has to show the first ranking by itself.
std::unique_ptr<LeaderboardPresenter> LobbyWithMultiplayerLeaderboardView::CreatePresenter() {
    return LobbyWithMultiplayerLeaderboardPresenter::With(*this);
}

void LobbyWithMultiplayerLeaderboardView::ShowTexts(bool singleplayer) {
    singleplayerTexts->SetActive(singleplayer);
    multiplayerTexts->SetActive(!singleplayer);
}

}  // namespace velmora::multiplayer
