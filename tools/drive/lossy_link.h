#pragma once

#include <atomic>
#include <cstdint>
#include <random>
#include <thread>

#include "engine/core/time.h"

namespace velmora::drive {

/// Stands between the games and their server as a poor line would. Each datagram of the match's traffic is lost by
/// chance and the rest arrive late, either way; the REST service's connections pass on the same port number unharmed.
class LossyLink {
public:
    struct Line {
        double loss = 0.05;
        std::chrono::milliseconds delay{100};
    };

    LossyLink(std::uint16_t serverPort, Line line, unsigned seed);
    ~LossyLink();
    LossyLink(const LossyLink&) = delete;

    /// The games reach the server through this port, as through "http://127.0.0.1:port".
    std::uint16_t Port() const { return port_; }
    std::uint64_t Dropped() const { return dropped_; }
    std::uint64_t Passed() const { return passed_; }

private:
    void Run();

    const std::uint16_t serverPort_;
    const Line line_;
    std::mt19937 random_;
    int datagrams_ = -1;
    int connections_ = -1;
    int wake_[2]{-1, -1};
    std::uint16_t port_ = 0;
    std::atomic<std::uint64_t> dropped_{0}, passed_{0};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace velmora::drive
