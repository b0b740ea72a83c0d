/*
 * Joins the UDP socket to the sessions: what the socket receives goes into Sessions, and what
 * Sessions sends goes back out through the socket. The loop on the relay's thread polls and
 * flushes until a stop is asked for.
 */
#include "server/relay/relay.h"

#include "engine/core/log.h"

namespace velmora::server {
namespace {

using namespace std::chrono_literals;

constexpr int MostPeers = 192;
/// Traffic wakes it at once; this is only how soon it notices that it should stop.
constexpr auto LongestWait = 20ms;

/// Match traffic is IPv4 only.
wire::Address AddressOf(const std::string& host, int port) {
    const auto address = wire::Address::Resolve(host == "::" ? "0.0.0.0" : host == "::1" ? "127.0.0.1" : host, port);
    if (!address) throw wire::SocketException("The match relay needs an IPv4 address, and " + host + " has none");
    return *address;
}

}  // namespace

// The sender uses socket_, which is built after sessions_, so Sessions must not send while it is
// being constructed. The thread comes last: it starts once both exist and is joined before either
// is destroyed.
Relay::Relay(const std::string& host, int port)
    : sessions_([this](auto peer, auto channel, const auto& message) { socket_->Send(peer, channel, message); }),
      socket_(wire::Socket::Listen(
          AddressOf(host, port), MostPeers,
          {
              .connected = [](auto) {},
              .received = [this](auto peer, auto channel,
                                 auto& message) { sessions_.Receive(peer, channel, message, Now()); },
              .lost = [this](auto peer) { sessions_.Leave(peer); },
          })),
      thread_([this](std::stop_token stop) {
          while (!stop.stop_requested()) {
              Guarded([this] { socket_->Poll(LongestWait); });
              socket_->Flush();
          }
      }) {}

// Whole milliseconds since construction, on a clock that never runs backwards.
wire::Milliseconds Relay::Now() const { return wire::Milliseconds((std::chrono::steady_clock::now() - start_) / 1ms); }

}  // namespace velmora::server
