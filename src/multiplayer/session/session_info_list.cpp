/*
 * Answers questions about reported sessions by searching the stored list. The queries that take
 * properties first narrow a copy to sessions whose properties match, then look for a free place or
 * a name; the lookup by name alone searches the full list.
 */
#include "multiplayer/session/session_info_list.h"

namespace velmora::multiplayer {
namespace {

using net::SessionInfo;

bool SessionHasEmptySlot(const SessionInfo& session) {
    return session.isOpen && session.playerCount < session.maxPlayers;
}

// Returns a copy, because callers pass the temporary list from SessionsFor, which is gone once
// their statement ends.
SessionInfo FirstOf(const std::vector<SessionInfo>& sessions, const std::function<bool(const SessionInfo&)>& matches) {
    const auto found = std::ranges::find_if(sessions, matches);
    if (found == sessions.end()) throw InvalidOperationException("There is no such session");
    return *found;
}

}  // namespace

std::vector<SessionInfo> SessionInfoList::SessionsFor(const net::SessionProperties& target) const {
    // Erasing from a copy leaves sessions_ whole for the next query and keeps its order, so the
    // first match is the earliest reported.
    auto sessions = sessions_;
    std::erase_if(sessions, [&](const SessionInfo& session) { return !IsValidSession(target, session.properties); });
    return sessions;
}

bool SessionInfoList::HasOpenSlotFor(const net::SessionProperties& target) const {
    return std::ranges::any_of(SessionsFor(target), SessionHasEmptySlot);
}

// Ignores properties, so a session of a differing build counts too.
bool SessionInfoList::HasOpenSlotFor(std::string_view matchName) const {
    return std::ranges::any_of(sessions_,
                               [&](const SessionInfo& session) { return session.name == matchName && session.isOpen; });
}

std::string SessionInfoList::GetSessionNameWithOpenSlotFor(const net::SessionProperties& target) const {
    return FirstOf(SessionsFor(target), SessionHasEmptySlot).name;
}

int SessionInfoList::GetSessionCurrentPlayersWith(const net::SessionProperties& target,
                                                  std::string_view sessionName) const {
    return FirstOf(SessionsFor(target), [&](const SessionInfo& session) { return session.name == sessionName; })
        .playerCount;
}

}  // namespace velmora::multiplayer
