/*
 * Runs the boards of a gate from the match phase and the match snapshot. MultiplayerScreen gives
 * each board its gate and colour, then at each phase turns on the boards of that phase and turns
 * off the rest. Boards that follow the snapshot subscribe through showing_, so their updates end
 * when they are turned off. The flight results instead read the snapshot once, as they appear.
 */
#include "multiplayer/boards/gate_screens.h"

#include "app_services/api/remote_config.h"
#include "multiplayer/match/match_snapshot.h"
#include "round/screens/defeat_screens.h"
#include "waves/api/waves_provider.h"

namespace velmora::multiplayer {
namespace {

/// The first third of the results.
Seconds BoomTime() {
    using namespace app_services;
    const auto config = RemoteConfigProvider::GetRemoteConfigService();
    // The value becomes a float before it is divided, so 20 configured seconds give about 6.67,
    // not 6.
    return Seconds(float(config->GetIntConfig(RemoteConfigIds::MultiplayerTimerToStartRound))) / 3;
}

void ShowNumber(ui::Text& text, int number) { text.SetText(std::to_string(number)); }

}  // namespace

RankPosition RankAmong(int score, const std::vector<int>& scores) {
    // Testing for 0 first keeps seats without points from winning a tie: 0, 0, 0 gives three
    // losers. Testing the top before the bottom makes 200, 200, 200 three winners, while 300, 200,
    // 100 gives one of each. For a score other than 0, the list must not be empty.
    if (score == 0) return RankPosition::Loser;
    if (score == std::ranges::max(scores)) return RankPosition::Winner;
    return score == std::ranges::min(scores) ? RankPosition::Loser : RankPosition::Middle;
}

void MultiplayerScreenBase::SetUp(Color gateColor, int gate) {
    // Set before the tint, because the overrides build their gate and flight texts from it.
    gate_ = gate;
    TintOwnColor(gateColor);
}

void MultiplayerScreenBase::TurnOn() {
    // A board turned on twice in a row drops its earlier subscription here instead of updating
    // twice.
    showing_.Clear();
    OnShow();
    GetObject().SetActive(true);
}

void MultiplayerScreenBase::TurnOff() {
    showing_.Clear();
    OnHide();
    GetObject().SetActive(false);
}

void MultiplayerWelcomeGateScreen::TintOwnColor(Color color) {
    for (const auto& image : tintImageElements) image->color = color;
    gateNameText->SetText(fmt::format("Gate {}", gate_ + 1));
}

void MultiplayerWelcomeGateScreen::OnShow() {
    Snapshot().Subscribe(showing_,
                         [this](const MatchStateInformation& match) { timerText->SetText(match.GetFormattedTime()); });
}

void SeatRow::Show(const std::string& name, int score, bool isOwnGate) const {
    noPlayerContainer->SetActive(name.empty());
    row->SetActive(!name.empty());
    usernameText->SetText(name);
    ShowNumber(*scoreText, score);
    playerBackground->SetActive(isOwnGate);
}

void MultiplayerPassengerGateScreen::TintOwnColor(Color) { flightText->SetText(fmt::format("AB0{}", gate_ + 1)); }

void MultiplayerPassengerGateScreen::OnShow() {
    Snapshot().Subscribe(showing_, [this](const MatchStateInformation& match) {
        timerText->SetText(match.GetFormattedTime());
        for (int seat = 0; seat < SeatCount; ++seat) {
            subScreens[seat].Show(match.players[seat], match.passengersTypeProcessed[seat].TotalPassengersProcessed(),
                                  seat == gate_);
        }
    });
}

void MultiplayerResultsGateScreen::OnShow() {
    // The snapshot also carries the clock. Passing on just this gate's tally, and only when it
    // changes, keeps a tick of the clock from restarting the breach wait.
    Snapshot()
        .Select([this](const MatchStateInformation& match) { return match.passengersTypeProcessed[gate_]; })
        .DistinctUntilChanged()
        .Subscribe(showing_, [this](const PassengersTypeProcessed& tally) {
            const bool hasExploded = tally.approvedCriminals > 0;
            scoreContainer->SetActive(!hasExploded);
            boomContainer->SetActive(hasExploded);
            dudivizaBreachView->GetObject().SetActive(false);
            // A changed tally starts afresh: the breach view is hidden again and the earlier wait
            // is dropped.
            breachWait_.Clear();
            if (!hasExploded) return ShowScore(tally);
            rx::Timer(BoomTime()).Subscribe(breachWait_, [this] { ShowBreach(); });
        });
}

// A breach that is still to come would otherwise show up on a board that has gone.
void MultiplayerResultsGateScreen::OnHide() { breachWait_.Clear(); }

void MultiplayerResultsGateScreen::ShowScore(const PassengersTypeProcessed& tally) {
    ShowNumber(*safePassengerText, tally.GetSafePassengerScore());
    ShowNumber(*wantedCriminalText, tally.GetWantedCriminalScore());
    ShowNumber(*wantedCriminalWithIllegalItemsText, tally.GetWantedWithItemScore());
    ShowNumber(*illegalItemsText, tally.GetIllegalItemScore());
    // The total stops at 0, so it need not match the sum of the figures beside it.
    ShowNumber(*finalScoreText, tally.CalculateTotalPoints());
    ShowNumber(*bonusPointsText, tally.GetBonusPoints());
    ShowNumber(*penaltyPointsText, tally.GetPenaltyPoints());
    bonusPointsContainer->SetActive(tally.GetBonusPoints() != 0);
    penaltyPointsContainer->SetActive(tally.GetPenaltyPoints() != 0);
}

void MultiplayerResultsGateScreen::ShowBreach() {
    const auto failed = waves::WavesProvider::CriminalFailedRepository();
    dudivizaBreachView->GetObject().SetActive(true);
    dudivizaBreachView->ShowApprovedIllegalItems(failed->GetApprovedIllegalItems());
    dudivizaBreachView->ShowFailedCriminals(failed->GetCriminalFailedOnes());
}

void MultiplayerFlightResultsGateScreen::OnShow() {
    const auto match = Snapshot().Value();
    std::vector<int> scores;
    // All totals are gathered before the first row is filled, since each rank depends on every
    // seat's score.
    for (const auto& tally : match.passengersTypeProcessed) scores.push_back(tally.CalculateTotalPoints());

    for (int seat = 0; seat < SeatCount; ++seat) {
        const RankRow& row = subScreens[seat];
        const auto position = RankAmong(scores[seat], scores);
        row.Show(match.players[seat], scores[seat], seat == gate_);
        row.winnerContainer->SetActive(position == RankPosition::Winner);
        // The rank's number is the index of its image: Middle is 1, so the second image is shown
        // and the others are hidden.
        for (int shown = 0; const auto& image : row.playerPossibleImages) image->SetActive(shown++ == int(position));
    }
}

void MultiplayerScreen::Start() {
    // Boards must know their gate before a phase turns them on, as they index the tallies with it.
    // A gate outside the colour array throws here.
    for (const auto& screen : screens) screen->SetUp(gateColors.at(gate), gate);
    Phases().Subscribe(*this, [this](MultiplayerMatchState phase) {
        for (const auto& screen : screens) screen->phase == phase ? screen->TurnOn() : screen->TurnOff();
    });
}

}  // namespace velmora::multiplayer
