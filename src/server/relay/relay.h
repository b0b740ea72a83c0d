#pragma once

#include <thread>

#include "engine/net/wire_socket.h"
#include "server/relay/sessions.h"

namespace velmora::server {

/// Carries the matches' traffic over UDP, on a thread of its own, from construction to destruction.
class Relay {
public:
    /// Throws wire::SocketException when the port is taken.
    Relay(const std::string& host, int port);

private:
    wire::Milliseconds Now() const;

    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    Sessions sessions_;
    std::unique_ptr<wire::Socket> socket_;
    std::jthread thread_;
};

}  // namespace velmora::server
