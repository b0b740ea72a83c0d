#pragma once

#include "commerce/api/leaderboards.h"
#include "engine/assets/assets.h"
#include "engine/ui/text.h"

namespace velmora::multiplayer {

class ILobbyLeaderboardView {
public:
    virtual ~ILobbyLeaderboardView() = default;

    virtual void ShowLeaderboard(const commerce::LeaderboardScores& scores) = 0;
    virtual void ShowErrorMessage() = 0;
};

/// Reads this month's board once for its view.
class LobbyLeaderboardPresenter {
public:
    LobbyLeaderboardPresenter(ILobbyLeaderboardView& view, std::shared_ptr<commerce::IGetScores> getScores);
    static std::unique_ptr<LobbyLeaderboardPresenter> With(ILobbyLeaderboardView& view);

    void Dispose() { subscriptions_.Dispose(); }

private:
    CompositeDisposable subscriptions_;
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
    virtual void OnStart() {}
    virtual void DestroyPreviousItems() = 0;
    virtual bool ShouldFillTopPlayersWithLocalAndAdjacents(const commerce::LeaderboardScores& scores) const = 0;
    virtual int GetAmountOfTopPlayerToShow(const commerce::LeaderboardScores& scores, int playerRank) const = 0;
    virtual void InstantiateScoreItem(const commerce::LeaderboardScore& score) = 0;

private:
    void Start() override;
    void OnDestroyed() override;

    std::unique_ptr<LobbyLeaderboardPresenter> presenter_;
};

}  // namespace velmora::multiplayer
