/*
 * Carries messages over ENet for both ends of the match. Send gathers encoded messages by peer and
 * channel, Flush hands them to ENet, and Poll turns ENet's events into calls to the listener, made
 * from within Poll itself. Host holds the state they share, and acts as the relay when it is given
 * an address to listen at. A peer's number is its index both in ENet's peer array and in `lines`.
 */
#include "engine/net/wire_socket.h"

#include <enet/enet.h>

#include <array>
#include <utility>

#include "engine/core/log.h"

namespace velmora::net::wire {
namespace {

/// Stays within one datagram, so that the loss of one costs only its own messages.
constexpr std::size_t PacketTarget = 1100;
/// How long a line may leave reliable messages unanswered before it counts as lost: at least the shortest once they
/// have been sent again and again, never more than the longest. A poor line with a busy machine at either end falls
/// silent for seconds at a time and comes back; a player who has really gone keeps his seat only this long.
constexpr enet_uint32 ShortestSilenceMs = 10000, LongestSilenceMs = 20000;
/// Many times what an honest player sends.
constexpr std::size_t MostBytesASecond = 1 << 20;
// Bounds one Poll, so that a steady stream of events cannot keep the caller in it.
constexpr int MostEventsAPoll = 4096;

}  // namespace

struct Socket::Host {
    struct Line {
        // Encoded messages not yet handed to ENet.
        std::array<Bytes, ChannelCount> waiting;
        std::size_t bytesThisSecond = 0;
    };

    Host(const ENetAddress* address, int mostPeers, Listener listener)
        : enet(enet_host_create(address, mostPeers, ChannelCount, 0, 0)),
          listener(std::move(listener)),
          lines(mostPeers),
          isRelay(address) {
        // A throw here means the destructor does not run, so it never meets a null host.
        if (!enet) throw SocketException(fmt::format("UDP port {} cannot be opened", address ? address->port : 0));
        enet->maximumPacketSize = LongestPacket;
        enet->maximumWaitingData = 16 * LongestPacket;
    }

    ~Host() {
        // Must come before the host is destroyed, while there is still a socket to say goodbye
        // through. ENet ignores slots that are not connected.
        for (std::size_t peer = 0; peer < lines.size(); ++peer) enet_peer_disconnect_now(&enet->peers[peer], 0);
        enet_host_destroy(enet);
    }

    // The 0 leaves ENet's default for the retry limit; only the two times are set.
    static void Tune(ENetPeer& peer) { enet_peer_timeout(&peer, 0, ShortestSilenceMs, LongestSilenceMs); }

    void SendWaiting(Peer peer, Channel channel) {
        // Emptied before sending, so the next message starts a new packet. ENet copies the bytes,
        // so the local buffer may then go.
        const Bytes bytes = std::exchange(lines[peer].waiting[channel], {});
        if (bytes.empty()) return;
        // Without the fragment flag, ENet would send an unreliable packet that is larger than the
        // MTU reliably.
        ENetPacket* packet =
            enet_packet_create(bytes.data(), bytes.size(),
                               channel == Reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
        // ENet owns the packet only if the send succeeds. For a peer that is not connected it
        // fails, and the messages are dropped.
        if (enet_peer_send(&enet->peers[peer], channel, packet) != 0) enet_packet_destroy(packet);
    }

    void Handle(const ENetEvent& event) {
        const Peer peer = Peer(event.peer - enet->peers);
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) return listener.lost(peer);
        if (event.type == ENET_EVENT_TYPE_RECEIVE) return Receive(peer, Channel(event.channelID), event.packet);
        // The client's version arrives as the connection's data. The listener has not heard of
        // this peer yet, and disconnecting this way raises no event, so it hears nothing of him.
        if (isRelay && event.data != Version) return enet_peer_disconnect_now(event.peer, 0);
        // Slots are reused: neither bytes queued for the last peer nor his count may pass to the
        // new one. Whatever was sent before the connection stood is dropped too.
        lines[peer] = {};
        Tune(*event.peer);
        // Uneven round trips must not be taken for congestion, or voices and poses get dropped.
        enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE,
                                     0);
        listener.connected(peer);
    }

    void Receive(Peer peer, Channel channel, ENetPacket* received) {
        const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> packet(received, enet_packet_destroy);
        // One clock second serves all peers. Bytes that come at 4990 ms count towards second 4;
        // the first packet at 5010 ms sets every count back to zero.
        if (const auto now = enet_time_get() / 1000; std::exchange(second, now) != now) {
            for (auto& line : lines) line.bytesThisSecond = 0;
        }
        try {
            lines[peer].bytesThisSecond += packet->dataLength;
            if (isRelay && lines[peer].bytesThisSecond > MostBytesASecond) throw MalformedMessage("The peer floods");
            // The whole packet is decoded before its first message is passed on, so an unsound one
            // delivers nothing.
            for (auto& message : Decode({packet->data, packet->dataLength})) listener.received(peer, channel, message);
        } catch (const std::exception& error) {
            Log::Warning("A peer of the match lost its connection: {}", error.what());
            enet_peer_disconnect_now(&enet->peers[peer], 0);
            // ENet raises no event for a disconnection made at once from this side, so the
            // listener is told here. What the listener throws while receiving ends here as well.
            listener.lost(peer);
        }
    }

    ENetHost* const enet;
    const Listener listener;
    std::vector<Line> lines;
    const bool isRelay;
    // The clock second that the byte counts belong to.
    enet_uint32 second = 0;
};

std::optional<Address> Address::Resolve(const std::string& host, int port) {
    ENetAddress address{};
    if (enet_address_set_host(&address, host.c_str()) != 0) return std::nullopt;
    return Address{address.host, std::uint16_t(port)};
}

Socket::Socket(std::unique_ptr<Host> host) : host_(std::move(host)) {}
Socket::~Socket() = default;

// The constructor is private, out of make_unique's reach, hence the plain new.
std::unique_ptr<Socket> Socket::Listen(Address address, int mostPeers, Listener listener) {
    const ENetAddress own{address.host, address.port};
    return std::unique_ptr<Socket>(new Socket(std::make_unique<Host>(&own, mostPeers, std::move(listener))));
}

std::unique_ptr<Socket> Socket::Connect(Address address, Listener listener) {
    auto host = std::make_unique<Host>(nullptr, 1, std::move(listener));
    const ENetAddress relay{address.host, address.port};
    // Returns before the relay has answered; `connected` or `lost` comes from a later Poll. The
    // timeouts are set now so that they also govern the attempt itself.
    Host::Tune(*enet_host_connect(host->enet, &relay, ChannelCount, Version));
    return std::unique_ptr<Socket>(new Socket(std::move(host)));
}

void Socket::Send(Peer peer, Channel channel, const Message& message) {
    Bytes encoded;
    // Done first, so that a message too long to encode throws before the queue is touched.
    Encode(message, encoded);
    auto& waiting = host_->lines[peer].waiting[channel];
    // With 1000 bytes waiting, a message of 150 would make 1150, over the target of 1100: the 1000
    // go to ENet and the 150 start a new packet. A message that is over the target by itself
    // travels alone.
    if (waiting.size() + encoded.size() > PacketTarget) host_->SendWaiting(peer, channel);
    waiting.insert(waiting.end(), encoded.begin(), encoded.end());
}

void Socket::Flush() {
    for (Peer peer = 0; peer < Peer(host_->lines.size()); ++peer) {
        for (const Channel channel : {Reliable, Unreliable}) host_->SendWaiting(peer, channel);
    }
    enet_host_flush(host_->enet);
}

void Socket::Poll(std::chrono::milliseconds wait) {
    ENetEvent event;
    // Only the first call waits; the rest take what is already there. An error, being negative,
    // ends the loop just as no event does.
    for (int i = 0; i < MostEventsAPoll && enet_host_service(host_->enet, &event, i == 0 ? wait.count() : 0) > 0; ++i) {
        host_->Handle(event);
    }
}

// A 32-bit running total that wraps round; the unsigned difference of two readings survives one
// wrap.
std::uint32_t Socket::BytesSent() const { return host_->enet->totalSentData; }

}  // namespace velmora::net::wire
