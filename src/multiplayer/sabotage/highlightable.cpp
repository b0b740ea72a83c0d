/*
 * Outlines a replica while the seat of its player is aimed at. The events name only a seat, so
 * Start finds the replica's player and compares his current seat at each event. Highlight
 * remembers the seat whose outline it put on, and Unhighlight takes off just that one.
 */
#include "multiplayer/sabotage/highlightable.h"

#include <algorithm>

#include "engine/net/network_object.h"
#include "multiplayer/api/match_provider.h"
#include "multiplayer/sabotage/sabotage.h"

namespace velmora::multiplayer {

void Highlightable::Start() {
    MultiplayerMatchProvider::GetExecuteOnMultiplayer()->Execute(*this, [this] {
        const auto object = GetObject().GetInParents<net::NetworkObject>();
        if (!object || !object->IsValid()) return;
        // Looked up at each event: a player who joins late learns the seats after his replicas have come.
        const auto seat = [player = object->StateAuthority()] {
            const auto& slots = MultiplayerMatchProvider::GetMatchStateInformation().Value().playerSlots;
            const auto found = std::ranges::find(slots, player);
            // The position in the list is the seat: with slots 7, 4, 9, player 4 has seat 1.
            return found == slots.end() ? NoSeat : int(found - slots.begin());
        };
        SabotagesProvider::OnHighlightedArea().Subscribe(*this, [this, seat](const OnHighlightedArea& area) {
            if (area.slot == seat()) Highlight(area.slot);
        });
        SabotagesProvider::OnUnhighlightedArea().Subscribe(*this, [this, seat](const OnUnhighlightedArea& area) {
            if (area.slot == seat()) Unhighlight();
        });
    });
}

void Highlightable::Highlight(int slot) {
    slot_ = slot;
    // Throws when the list has no outline for this seat.
    const Outline& outline = outlines.at(std::size_t(slot));
    for (const auto& renderer : renderers) {
        if (renderer) renderer->outline = outline;
    }
}

void Highlightable::Unhighlight() {
    const Outline& outline = outlines.at(std::size_t(slot_));
    for (const auto& renderer : renderers) {
        // A renderer that has been given a different outline since then keeps it.
        if (renderer && renderer->outline == outline) renderer->outline.reset();
    }
}

}  // namespace velmora::multiplayer
