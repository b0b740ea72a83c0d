/*
 * Shows the other players in a fixed pool of rows and turns button clicks into changes of the
 * muted and reported lists. A refresh gathers the names, sorts them and deals them out to the
 * rows, both on a timer and when the console is enabled. Each list change is followed by an event
 * that tells the voices and signs to read the lists again. The name shown in a row is also its key
 * in the lists, so a row without a name counts as free.
 */
#include "multiplayer/voice/mute_console.h"

#include "app_services/api/analytics.h"
#include "engine/scene/scenes.h"
#include "multiplayer/api/match_provider.h"
#include "multiplayer/players/player_replica.h"
#include "multiplayer/voice/player_lists.h"

namespace velmora::multiplayer {
namespace {

constexpr auto RefreshPeriod = 2s;
constexpr auto ClickPause = 250ms;

// The list changes before the event goes out, since listeners look the name up again at once. The
// event is sent even if the list already had the wanted state.
void SetListed(IIdsRepository& list, const std::string& name, bool isListed) {
    isListed ? list.Add(name) : list.Remove(name);
    VoiceProvider::GetOnChangeMuteNewOculusId().OnNext();
}

// Shows the button for the change that is still possible: with isOn true, switchOn is hidden and
// switchOff is offered.
void ShowEither(ui::Control& switchOn, ui::Control& switchOff, bool isOn) {
    switchOn.GetObject().SetActive(!isOn);
    switchOff.GetObject().SetActive(isOn);
}

/// Told from the local player by whose replica or seat it is: one who takes the local player's name must be mutable
/// too. A player who joins a match under way has the others' seats long before their replicas, and they are there
/// to be muted all the same: his voice keeps to the lists once it arrives.
std::vector<std::string> OtherPlayersNames() {
    std::vector<std::string> names;
    for (const auto& player : Scenes::FindComponents<NetworkPlayerReplica>()) {
        if (player->IsSpawned() && !player->HasStateAuthority() && !player->ShownName().empty())
            names.push_back(player->ShownName());
    }
    const auto match = MultiplayerMatchProvider::GetMatchStateInformation().Value();
    for (int seat = 0; seat < SeatCount; ++seat) {
        const auto& name = match.players[std::size_t(seat)];
        // The count skips a seat whose name a replica or an earlier seat has already supplied, so
        // a player with both gets one row.
        if (seat != match.localPlayerSlot && !name.empty() && std::ranges::count(names, name) == 0)
            names.push_back(name);
    }
    // Sorting keeps rows in place between refreshes while the names stay the same, whatever order
    // the replicas are found in.
    std::ranges::sort(names);
    return names;
}

}  // namespace

void MuteConsoleRowView::OnCreated() {
    muteButton->OnClick().Subscribe(*this, [this] { SetMuted(true); });
    unmuteButton->OnClick().Subscribe(*this, [this] { SetMuted(false); });
    reportButton->OnClick().Subscribe(*this, [this] { SetReported(true); });
    unReportButton->OnClick().Subscribe(*this, [this] { SetReported(false); });
}

// The colours and the name must be set before ShowState, which looks the name up in both lists and
// picks a colour.
void MuteConsoleRowView::ShowWith(const std::string& name, Color normalColor, Color reportColor) {
    normalColor_ = normalColor;
    reportColor_ = reportColor;
    nameText->SetText(name);
    GetObject().SetActive(true);
    ShowState();
}

// Clearing the name is what frees the row: SetMuted then skips it, and Refresh no longer counts
// that player as already listed.
void MuteConsoleRowView::Hide() {
    GetObject().SetActive(false);
    nameText->SetText({});
}

void MuteConsoleRowView::SetMuted(bool isMuted) {
    // SetAllMuted calls this on free rows too; without the check an empty name would enter the
    // muted list.
    if (ShownName().empty()) return;
    SetListed(*KinetraNetworkingProvider::GetMutedOculusIdsRepository(), ShownName(), isMuted);
    ShowState();
}

void MuteConsoleRowView::SetReported(bool isReported) {
    SetListed(*KinetraNetworkingProvider::GetReportedOculusIdsRepository(), ShownName(), isReported);
    ShowState();
    app_services::TagEvent(app_services::EventCategories::Social, isReported ? "report" : "unreport",
                           {{"user_name", ShownName()}});
}

void MuteConsoleRowView::ShowState() {
    const bool isReported = KinetraNetworkingProvider::GetReportedOculusIdsRepository()->Contains(ShownName());
    ShowEither(*reportButton, *unReportButton, isReported);
    ShowEither(*muteButton, *unmuteButton,
               KinetraNetworkingProvider::GetMutedOculusIdsRepository()->Contains(ShownName()));
    // A reported player is silent whatever the muted list says, so the mute buttons are hidden
    // until the report is withdrawn.
    muteAndUnmuteButtonContainer->SetActive(!isReported);
    background->color = isReported ? reportColor_ : normalColor_;
}

void MuteConsoleView::Start() {
    // The pool never grows after this, so initialInstances is also the greatest number of players
    // shown at once.
    for (int i = 0; i < initialInstances; ++i)
        rowInstances_.emplace_back(muteConsoleRowViewPrefab.Instantiate(container).Get<MuteConsoleRowView>())->Hide();
    // Up to date as it opens, and kept so while it stands open.
    Refresh();
    rx::Interval(RefreshPeriod).Subscribe(*this, [this] { Refresh(); });

    const auto clicks = [](const Ref<ui::Control>& button) {
        // The first click passes at once and further ones within the pause are dropped. Each
        // button has its own pause.
        return button->OnClick().ThrottleFirst(ClickPause, Clock::Real);
    };
    clicks(muteMyself).Subscribe(*this, [this] { SetMyselfMuted(true); });
    clicks(unmuteMyself).Subscribe(*this, [this] { SetMyselfMuted(false); });
    clicks(muteAllButton).Subscribe(*this, [this] { SetAllMuted(true); });
    clicks(unmuteAllButton).Subscribe(*this, [this] { SetAllMuted(false); });
}

void MuteConsoleView::OnEnabled() {
    // There are no rows until Start has built them, and Start does its own first refresh.
    if (!rowInstances_.empty()) Refresh();
}

void MuteConsoleView::Refresh() {
    std::set<std::string> alreadyListed;
    // The old names are taken before the loop overwrites the rows, because a newcomer shifts the
    // sorted order. With Ann and Cid listed, Bob's arrival moves Cid from the second row to the
    // third, yet only Bob counts as new.
    for (const auto& row : rowInstances_) alreadyListed.insert(row->ShownName());

    const auto names = OtherPlayersNames();
    if (nobodyNote) nobodyNote->SetActive(names.empty());
    for (std::size_t i = 0; i < rowInstances_.size(); ++i) {
        auto& row = *rowInstances_[i];
        if (i >= names.size()) {
            row.Hide();
            continue;
        }
        row.ShowWith(names[i], i % 2 == 0 ? firstNormalColor : secondNormalColor, blockedColor);
        // Mutes newcomers only, so a player unmuted by hand after "mute all" stays audible at the
        // next refresh. Someone who was absent for a refresh counts as new again.
        if (muteForecoming_ && !alreadyListed.contains(names[i])) row.SetMuted(true);
    }
}

void MuteConsoleView::SetMyselfMuted(bool isMuted) {
    ShowEither(*muteMyself, *unmuteMyself, isMuted);
    VoiceProvider::OnChangeMicrophoneAvailability().OnNext({!isMuted});
}

// Works through the names now in the rows: a muted player who has left stays in the muted list
// after "unmute all". Reports are not touched. The flag carries the choice over to later
// refreshes.
void MuteConsoleView::SetAllMuted(bool areMuted) {
    for (const auto& row : rowInstances_) row->SetMuted(areMuted);
    SetMyselfMuted(areMuted);
    ShowEither(*muteAllButton, *unmuteAllButton, areMuted);
    muteForecoming_ = areMuted;
}

}  // namespace velmora::multiplayer
