// The match traffic's packets as anyone on the network may send them. Whatever decodes must encode again, and the
// encoding of what it decodes to must be the same.
#include <cstdlib>

#include "engine/net/wire.h"

using namespace velmora::net;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<wire::Message> messages;
    try {
        messages = wire::Decode({data, size});
    } catch (const wire::MalformedMessage&) {
        return 0;
    }
    wire::Bytes once;
    for (const auto& message : messages) wire::Encode(message, once);
    wire::Bytes twice;
    for (const auto& message : wire::Decode(once)) wire::Encode(message, twice);
    if (once != twice) std::abort();
    return 0;
}
