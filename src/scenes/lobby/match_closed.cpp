/*
 * Builds a single hidden notice and gives it to a blocker on each match button, so all the matches
 * passed in share one popup.
 */
#include "multiplayer/lobby/match_widgets.h"
#include "scenes/lobby/lobby_parts.h"

namespace velmora::scenes {

void AddMatchClosedNotice(Object& scene, std::initializer_list<MatchStart> matches) {
    const auto popup = kit::Popup(scene, "Match closed", "match.closed");
    popup.root.SetActive(false);
    kit::Label(popup.panel, "match.closed_text");
    auto& ok = kit::MainButton(popup.panel, "common.ok", "check").Named("Match closed ok");
    // Captures the object behind popup.root, not the local popup, which is gone by the time the
    // button is pressed.
    ok.OnClick().Subscribe(ok, [&root = popup.root] { root.SetActive(false); });

    for (const auto& [match, play] : matches) {
        auto& blocker = match.GetObject().Add<multiplayer::MultiplayerFeatureBlockedView>();
        blocker.popup = popup.root;
        blocker.simpleInteractable = match;
        blocker.playButton = play;
        blocker.buttonRenderer = match.GetObject().Get<ui::Image>();
        blocker.deactivatedMaterial = palette::Slate;
    }
}

}  // namespace velmora::scenes
