#pragma once

#include "multiplayer/api/match_provider.h"

// The two shared values that the match's controller writes, and its boards and sounds follow.
namespace velmora::multiplayer {

inline ReactiveProperty<MatchStateInformation> Snapshot() {
    return MultiplayerMatchProvider::GetMatchStateInformation();
}

template <class Field>
void SetInSnapshot(Field MatchStateInformation::* field, std::type_identity_t<Field> value) {
    auto match = Snapshot().Value();
    match.*field = std::move(value);
    Snapshot().Set(std::move(match));
}

inline MultiplayerMatchState CurrentPhase() {
    return MultiplayerMatchProvider::CurrentMultiplayerState().Value().stateName;
}

/// The current phase at once, then each new one.
inline Observable<MultiplayerMatchState> Phases() {
    return MultiplayerMatchProvider::CurrentMultiplayerState().Select(
        [](const CurrentMultiplayerState& state) { return state.stateName; });
}

inline Observable<Unit> WhenPhaseIs(MultiplayerMatchState wanted) {
    return Phases().Where([wanted](MultiplayerMatchState phase) { return phase == wanted; }).AsUnit();
}

}  // namespace velmora::multiplayer
