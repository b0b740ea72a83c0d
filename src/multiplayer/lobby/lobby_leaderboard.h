#pragma once

#include "commerce/api/leaderboards.h"
#include "engine/assets/assets.h"
#include "engine/reactive/subject.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace velmora::multiplayer {

class ILobbyLeaderboardView {
public:
    virtual ~ILobbyLeaderboardView() = default;

    virtual void ShowLeaderboard(const commerce::LeaderboardScores& scores) = 0;
    virtual void ShowErrorMessage() = 0;
};

/// What a board's presenter holds: its subscriptions, released with the board.
class LeaderboardPresenter {
public:
    virtual ~LeaderboardPresenter() = default;

    virtual void Dispose() { subscriptions_.Dispose(); }

protected:
    CompositeDisposable subscriptions_;
};

/// Reads this month's board once for its view.
class LobbyLeaderboardPresenter final : public LeaderboardPresenter {
public:
    LobbyLeaderboardPresenter(ILobbyLeaderboardView& view, std::shared_ptr<commerce::IGetScores> getScores);
    static std::unique_ptr<LobbyLeaderboardPresenter> With(ILobbyLeaderboardView& view);
};

/// The ranking board of the lobby: the month's best, and the player among his neighbours when he is further down.
/// Subclasses say how many rows there are room for and where each goes.
class LobbyLeaderboardView : public Component, public ILobbyLeaderboardView {
public:
    ObjectTemplate otherPlayerRankingItemView;
    ObjectTemplate playerRankingItemView;
    Ref<ui::Text> guardOfTheMonthText;
    Ref<Object> errorMessage;

    void ShowLeaderboard(const commerce::LeaderboardScores& scores) override;
    void ShowErrorMessage() override;

protected:
    virtual std::unique_ptr<LeaderboardPresenter> CreatePresenter() { return LobbyLeaderboardPresenter::With(*this); }
    virtual void OnStart() {}
    virtual void DestroyPreviousItems() = 0;
    virtual bool ShouldFillTopPlayersWithLocalAndAdjacents(const commerce::LeaderboardScores& scores) const = 0;
    virtual int GetAmountOfTopPlayerToShow(const commerce::LeaderboardScores& scores, int playerRank) const = 0;
    virtual void InstantiateScoreItem(const commerce::LeaderboardScore& score) = 0;

private:
    void Start() override;
    void OnDestroyed() override;

    std::unique_ptr<LeaderboardPresenter> presenter_;
};

/// A board of one column in the lobby: the month's best seven, or, once the player is eighth or further down, the best
/// four and the player between his neighbours (five when nobody is just above him).
class VRLobbyLeaderboardView : public LobbyLeaderboardView {
public:
    static constexpr int TopRows = 7;

    Ref<Object> rankingItemsContainer;

protected:
    void DestroyPreviousItems() override;
    bool ShouldFillTopPlayersWithLocalAndAdjacents(const commerce::LeaderboardScores& scores) const override;
    int GetAmountOfTopPlayerToShow(const commerce::LeaderboardScores& scores, int playerRank) const override;
    void InstantiateScoreItem(const commerce::LeaderboardScore& score) override;
};

/// Keeps one of two switches on: turning one on turns the other off, and the one that is on stays so when tapped.
/// `first` starts on.
void KeepOneSwitchOn(Component& owner, const Ref<ui::Toggle>& first, const Ref<ui::Toggle>& second);
/// Emits each time the switch is turned on.
Observable<Unit> SwitchedOn(const Ref<ui::Toggle>& toggle);

/// The single-play and the match board's pages, each fetched once. A page, or the failure to get it, is handed to
/// everybody who asks, also after it came; what comes later is ignored.
class ILeaderboardsCache {
public:
    virtual ~ILeaderboardsCache() = default;

    virtual Observable<commerce::LeaderboardScores> SingleplayerScores() const = 0;
    virtual Observable<commerce::LeaderboardScores> MultiplayerScores() const = 0;
    virtual void LoadSingleplayerScores(const commerce::LeaderboardScores& scores) = 0;
    virtual void LoadMultiplayerScores(const commerce::LeaderboardScores& scores) = 0;
    virtual void OnErrorSingleplayer(const Error& error) = 0;
    virtual void OnErrorMultiplayer(const Error& error) = 0;
};

class LeaderboardsCache final : public ILeaderboardsCache {
public:
    Observable<commerce::LeaderboardScores> SingleplayerScores() const override { return singleplayer_; }
    Observable<commerce::LeaderboardScores> MultiplayerScores() const override { return multiplayer_; }
    void LoadSingleplayerScores(const commerce::LeaderboardScores& scores) override { singleplayer_.Finish(scores); }
    void LoadMultiplayerScores(const commerce::LeaderboardScores& scores) override { multiplayer_.Finish(scores); }
    void OnErrorSingleplayer(const Error& error) override { Fail(singleplayer_, error); }
    void OnErrorMultiplayer(const Error& error) override { Fail(multiplayer_, error); }

private:
    static void Fail(const AsyncSubject<commerce::LeaderboardScores>& page, const Error& error) {
        if (!page.IsCompleted()) page.OnError(error);
    }

    AsyncSubject<commerce::LeaderboardScores> singleplayer_;
    AsyncSubject<commerce::LeaderboardScores> multiplayer_;
};

/// A board that shows either the single-play or the match ranking.
class ILobbyWithMultiplayerLeaderboardView : public ILobbyLeaderboardView {
public:
    /// Each emits when its switch is turned on.
    virtual Observable<Unit> OnToggleSingleplayer() const = 0;
    virtual Observable<Unit> OnToggleMultiplayer() const = 0;
    virtual void ShowSingleplayerTexts() = 0;
    virtual void ShowMultiplayerTexts() = 0;
};

/// Fetches both rankings once, as the board starts, and shows the one that is switched on; single play first.
class LobbyWithMultiplayerLeaderboardPresenter final : public LeaderboardPresenter {
public:
    LobbyWithMultiplayerLeaderboardPresenter(ILobbyWithMultiplayerLeaderboardView& view,
                                             std::shared_ptr<commerce::IGetScores> singleplayerScores,
                                             std::shared_ptr<commerce::IGetScores> multiplayerScores,
                                             std::shared_ptr<ILeaderboardsCache> cache);
    static std::unique_ptr<LobbyWithMultiplayerLeaderboardPresenter> With(ILobbyWithMultiplayerLeaderboardView& view);

    void Dispose() override {
        shown_.Dispose();
        LeaderboardPresenter::Dispose();
    }

private:
    void Show(const Observable<commerce::LeaderboardScores>& scores,
              void (ILobbyWithMultiplayerLeaderboardView::*texts)());

    ILobbyWithMultiplayerLeaderboardView& view_;
    std::shared_ptr<ILeaderboardsCache> cache_;
    CompositeDisposable shown_;
};

/// The lobby's column board with two switches between the single-play and the match ranking.
class LobbyWithMultiplayerLeaderboardView final : public VRLobbyLeaderboardView,
                                                  public ILobbyWithMultiplayerLeaderboardView {
public:
    Ref<Object> singleplayerTexts;
    Ref<Object> multiplayerTexts;
    Ref<ui::Toggle> singleplayerToggle;
    Ref<ui::Toggle> multiplayerToggle;

    void ShowLeaderboard(const commerce::LeaderboardScores& scores) override {
        VRLobbyLeaderboardView::ShowLeaderboard(scores);
    }
    void ShowErrorMessage() override { VRLobbyLeaderboardView::ShowErrorMessage(); }
    Observable<Unit> OnToggleSingleplayer() const override { return SwitchedOn(singleplayerToggle); }
    Observable<Unit> OnToggleMultiplayer() const override { return SwitchedOn(multiplayerToggle); }
    void ShowSingleplayerTexts() override { ShowTexts(true); }
    void ShowMultiplayerTexts() override { ShowTexts(false); }

private:
    std::unique_ptr<LeaderboardPresenter> CreatePresenter() override;
    void OnStart() override { KeepOneSwitchOn(*this, singleplayerToggle, multiplayerToggle); }
    void ShowTexts(bool singleplayer);
};

}  // namespace velmora::multiplayer
