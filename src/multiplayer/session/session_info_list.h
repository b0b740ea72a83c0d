#pragma once

#include "engine/net/network_runner.h"

namespace velmora::multiplayer {

/// The sessions that the relay reports, in its order.
class SessionInfoList {
public:
    static SessionInfoList With(std::vector<net::SessionInfo> sessions) { return SessionInfoList(std::move(sessions)); }

    const std::vector<net::SessionInfo>& GetAllSessions() const { return sessions_; }
    /// Only builds with the very same properties play together.
    static bool IsValidSession(const net::SessionProperties& target, const net::SessionProperties& other) {
        return target == other;
    }
    std::vector<net::SessionInfo> SessionsFor(const net::SessionProperties& target) const;

    bool HasOpenSlotFor(const net::SessionProperties& target) const;
    /// Whether it is open, however many are in it.
    bool HasOpenSlotFor(std::string_view matchName) const;

    // These throw when there is no such session.
    std::string GetSessionNameWithOpenSlotFor(const net::SessionProperties& target) const;
    int GetSessionCurrentPlayersWith(const net::SessionProperties& target, std::string_view sessionName) const;

private:
    explicit SessionInfoList(std::vector<net::SessionInfo> sessions) : sessions_(std::move(sessions)) {}

    std::vector<net::SessionInfo> sessions_;
};

}  // namespace velmora::multiplayer
