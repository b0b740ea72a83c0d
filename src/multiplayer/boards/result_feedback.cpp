/*
 * Turns a match's outcome into feedback for a gate or a player: a plane's animation and sound, a
 * word, and a pair of effect objects. The plane reacts to each settled snapshot, while the word
 * and the effects read the current snapshot when the phase becomes FlightResults and are hidden
 * again on Waiting. Plane and word judge a seat by its approvedCriminals alone; the effects rank
 * its total points against the other seats.
 */
#include "multiplayer/boards/result_feedback.h"

#include "multiplayer/boards/gate_screens.h"
#include "multiplayer/match/match_snapshot.h"
#include "multiplayer/players/player_replica.h"

namespace velmora::multiplayer {
namespace {

using enum MultiplayerMatchState;

/// The snapshot and the phase do not change in the same breath.
constexpr auto SettleTime = 200ms;
constexpr auto PlaneSoundCooldown = 30s;

}  // namespace

void MultiplayerPlaneResult::Start() {
    animator->SetBool("planeStop", true);
    animator->SetBool("planeExplode", false);
    Snapshot().Debounce(SettleTime).Subscribe(*this, [this](const MatchStateInformation& match) { Show(match); });
}

void MultiplayerPlaneResult::Show(const MatchStateInformation& match) {
    const bool isManned = !match.players[gate].empty();
    animator->GetObject().SetActive(isManned);
    if (!isManned) return;

    // The phase is read live, not taken from match, which is why Start debounces the snapshots
    // first.
    const bool stops = CurrentPhase() == Waiting || CurrentPhase() == Round;
    const bool explodes = match.passengersTypeProcessed[gate].approvedCriminals > 0;
    animator->SetBool("planeStop", stops);
    animator->SetBool("planeExplode", explodes);
    // Later snapshots in the same results phase still refresh the animator, but a running cooldown
    // keeps them from replaying the sound.
    if (stops || !cooldown_.IsDisposed()) return;
    cooldown_ = rx::Timer(PlaneSoundCooldown).Subscribe(*this);
    (explodes ? failureAudioSource : successAudioSource)->Reproduce();
}

void MultiplayerResultText::Start() {
    replica->GetName().Subscribe(*this, [this](const std::string& name) { username_ = name; });
    // StartWith runs the handler at once, so the text is hidden even before the first Waiting.
    WhenPhaseIs(Waiting).StartWith({}).Subscribe(*this, [this] { resultText->GetObject().SetActive(false); });
    WhenPhaseIs(FlightResults).Subscribe(*this, [this] { ShowResult(); });
}

void MultiplayerResultText::ShowResult() {
    const auto match = Snapshot().Value();
    // An empty name would equal a free seat's entry, so the search is skipped until the name is
    // known. If two seats held the same name, the higher one would decide.
    for (int seat = SeatCount - 1; seat >= 0 && !username_.empty(); --seat) {
        if (match.players[seat] != username_) continue;
        const bool hasFailed = match.passengersTypeProcessed[seat].approvedCriminals > 0;
        resultText->SetText(hasFailed ? "FAIL" : "SUCCESS");
        resultText->color = hasFailed ? failColor : successColor;
        resultText->GetObject().SetActive(true);
        return;
    }
}

void MultiplayerResultVFX::Start() {
    WhenPhaseIs(Waiting).StartWith({}).Subscribe(*this, [this] {
        victoryFeedback->SetActive(false);
        negativeFeedback->SetActive(false);
    });
    WhenPhaseIs(FlightResults).Subscribe(*this, [this] { ShowResult(); });
}

void MultiplayerResultVFX::ShowResult() {
    const auto match = Snapshot().Value();
    if (match.players[gate].empty()) return;
    std::vector<int> scores;
    for (int seat = 0; seat < SeatCount; ++seat) {
        // Free seats stay out of the ranking, where their points would otherwise count as a
        // rival's.
        if (!match.players[seat].empty()) scores.push_back(match.passengersTypeProcessed[seat].CalculateTotalPoints());
    }
    const auto position = RankAmong(match.passengersTypeProcessed[gate].CalculateTotalPoints(), scores);
    // A position that is neither Winner nor Loser leaves both objects off.
    victoryFeedback->SetActive(position == RankPosition::Winner);
    negativeFeedback->SetActive(position == RankPosition::Loser);
}

}  // namespace velmora::multiplayer
