#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "engine/net/wire.h"

namespace velmora::net::wire {

using SocketException = NamedException<"Velmora.Net.SocketException">;

struct Address {
    /// IPv4, in network order.
    std::uint32_t host = 0;
    std::uint16_t port = 0;

    /// May wait for a name server.
    static std::optional<Address> Resolve(const std::string& host, int port);
};

/// One end of the match traffic: the relay's, with many peers, or a player's, with one.
class Socket {
public:
    using Peer = int;

    struct Listener {
        std::function<void(Peer)> connected;
        /// What it throws costs the peer his connection.
        std::function<void(Peer, Channel, Message&)> received;
        /// He has left, fallen silent, never answered, or sent something unsound.
        std::function<void(Peer)> lost;
    };

    /// Both throw SocketException.
    static std::unique_ptr<Socket> Listen(Address address, int mostPeers, Listener listener);
    /// The relay is peer 0.
    static std::unique_ptr<Socket> Connect(Address address, Listener listener);
    /// Takes leave of its peers.
    ~Socket();

    /// Messages gather into packets until Flush.
    void Send(Peer peer, Channel channel, const Message& message);
    void Flush();
    /// Tells the listener what has come, waiting at most this long for the first thing.
    void Poll(std::chrono::milliseconds wait = {});

    /// With the headers of the packets.
    std::uint32_t BytesSent() const;

private:
    struct Host;
    explicit Socket(std::unique_ptr<Host> host);

    std::unique_ptr<Host> host_;
};

}  // namespace velmora::net::wire
