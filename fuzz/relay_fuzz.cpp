// A few peers of the match relay saying whatever they like. The relay may turn a peer away, but it must not fail
// otherwise, and all that it passes on must be fit to send.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "server/relay/sessions.h"

using namespace velmora;
using namespace velmora::server;

namespace {

constexpr int Peers = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Sessions sessions([](Sessions::Peer peer, wire::Channel channel, const wire::Message& message) {
        if (peer < 0 || peer >= Peers || channel >= wire::ChannelCount) std::abort();
        wire::Bytes packet;
        try {
            wire::Encode(message, packet);
        } catch (const wire::MalformedMessage&) {
            std::abort();
        }
        if (packet.size() > wire::LongestPacket) std::abort();
    });
    wire::Milliseconds now = 0;
    while (input.remaining_bytes() > 0) {
        const int peer = input.ConsumeIntegralInRange(0, Peers - 1);
        if (input.ConsumeIntegralInRange(0, 15) == 0) {
            sessions.Leave(peer);
            continue;
        }
        const auto channel = wire::Channel(input.ConsumeIntegralInRange(0, int(wire::ChannelCount) - 1));
        const auto packet = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange(0, 512));
        now += input.ConsumeIntegralInRange(0, 1000);
        try {
            for (auto& message : wire::Decode(packet)) sessions.Receive(peer, channel, message, now);
        } catch (const wire::MalformedMessage&) {
            // The socket drops such a peer.
            sessions.Leave(peer);
        }
    }
    return 0;
}
