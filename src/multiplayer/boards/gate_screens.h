#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "multiplayer/api/match.h"

namespace velmora::round {
class DudivizaBreachView;
}

// The boards of a gate. Every client shows them for all three gates.
namespace velmora::multiplayer {

enum class RankPosition { Winner = 0, Middle = 1, Loser = 2 };

/// All who share the top score win, but a score of 0 always loses.
RankPosition RankAmong(int score, const std::vector<int>& scores);

/// A board that is up during one phase.
class MultiplayerScreenBase : public Component {
public:
    explicit MultiplayerScreenBase(MultiplayerMatchState phase) : phase(phase) {}

    const MultiplayerMatchState phase;

    void SetUp(Color gateColor, int gate);
    void TurnOn();
    void TurnOff();

protected:
    int gate_ = 0;
    /// Ends when the board is turned off.
    CompositeDisposable showing_;

private:
    virtual void TintOwnColor(Color) {}
    virtual void OnShow() {}
    virtual void OnHide() {}
};

/// Counts down to the next round.
class MultiplayerWelcomeGateScreen final : public MultiplayerScreenBase {
public:
    MultiplayerWelcomeGateScreen() : MultiplayerScreenBase(MultiplayerMatchState::Waiting) {}

    Ref<ui::Text> timerText;
    Ref<ui::Text> gateNameText;
    std::vector<Ref<ui::Image>> tintImageElements;

private:
    void TintOwnColor(Color color) override;
    void OnShow() override;
};

/// One seat's line on a board.
struct SeatRow {
    Ref<Object> row;
    /// Stands in for the row while the seat is free.
    Ref<Object> noPlayerContainer;
    /// Marks the seat of the board's own gate.
    Ref<Object> playerBackground;
    Ref<ui::Text> usernameText;
    Ref<ui::Text> scoreText;

    void Show(const std::string& name, int score, bool isOwnGate) const;
};

/// The round's clock, and how many passengers each player has dealt with.
class MultiplayerPassengerGateScreen final : public MultiplayerScreenBase {
public:
    MultiplayerPassengerGateScreen() : MultiplayerScreenBase(MultiplayerMatchState::Round) {}

    Ref<ui::Text> timerText;
    Ref<ui::Text> flightText;
    std::array<SeatRow, SeatCount> subScreens;

private:
    void TintOwnColor(Color) override;
    void OnShow() override;
};

class MultiplayerClosedGateScreen final : public MultiplayerScreenBase {
public:
    MultiplayerClosedGateScreen() : MultiplayerScreenBase(MultiplayerMatchState::GateClosed) {}
};

/// This gate's points, or the criminal who cost it all of them.
class MultiplayerResultsGateScreen final : public MultiplayerScreenBase {
public:
    MultiplayerResultsGateScreen() : MultiplayerScreenBase(MultiplayerMatchState::Results) {}

    Ref<Object> scoreContainer;
    Ref<ui::Text> safePassengerText;
    Ref<ui::Text> wantedCriminalText;
    Ref<ui::Text> wantedCriminalWithIllegalItemsText;
    Ref<ui::Text> illegalItemsText;
    Ref<ui::Text> finalScoreText;
    Ref<ui::Text> bonusPointsText;
    Ref<Object> bonusPointsContainer;
    Ref<ui::Text> penaltyPointsText;
    Ref<Object> penaltyPointsContainer;

    Ref<Object> boomContainer;
    /// It shows whom the local player let through, at whichever gate it hangs.
    Ref<round::DudivizaBreachView> dudivizaBreachView;

private:
    void OnShow() override;
    void OnHide() override;
    void ShowScore(const PassengersTypeProcessed& tally);
    void ShowBreach();

    CompositeDisposable breachWait_;
};

/// Ranks the three seats.
class MultiplayerFlightResultsGateScreen final : public MultiplayerScreenBase {
public:
    MultiplayerFlightResultsGateScreen() : MultiplayerScreenBase(MultiplayerMatchState::FlightResults) {}

    struct RankRow : SeatRow {
        Ref<Object> winnerContainer;
        /// By rank position; one of them is shown.
        std::array<Ref<Object>, 3> playerPossibleImages;
    };

    std::array<RankRow, SeatCount> subScreens;

private:
    void OnShow() override;
};

/// Shows the one of a gate's boards that belongs to the phase.
class MultiplayerScreen final : public Component {
public:
    std::array<Color, SeatCount> gateColors;
    std::vector<Ref<MultiplayerScreenBase>> screens;
    int gate = 0;

private:
    void Start() override;
};

}  // namespace velmora::multiplayer
