/*
 * Turns messages into bytes and back through one Codec, which appends to a buffer or consumes a
 * span depending on the constructor that made it. Encode writes the variant's index as one byte
 * and then the fields. Decode reads that byte, makes a blank message of that kind and fills it,
 * until the packet is used up. Both directions walk the same Fields() tuple, so changing its order
 * changes the wire layout.
 */
#include "engine/net/wire.h"

#include <bit>
#include <cstring>

namespace velmora::net::wire {
namespace {

// Raw copies numbers as they lie in memory, so the machine's byte order becomes the wire's.
static_assert(std::endian::native == std::endian::little);

/// Reads or writes, so that each layout is described once.
class Codec {
public:
    explicit Codec(Bytes& out) : out_(&out) {}
    explicit Codec(std::span<const std::uint8_t> in) : in_(in) {}

    bool AtEnd() const { return in_.empty(); }

    template <class T>
    void Transfer(T& value) {
        if constexpr (std::is_scalar_v<T>) {
            Raw(&value, sizeof value);
        } else {
            // Fields() ties references, so reading fills the struct itself; the comma fold keeps
            // the fields in order.
            std::apply([&](auto&... fields) { (Transfer(fields), ...); }, value.Fields());
        }
    }

    // Goes through a byte because a bool must not be given raw memory holding anything but 0 or 1.
    void Transfer(bool& value) {
        std::uint8_t byte = value;
        Transfer(byte);
        value = byte != 0;
    }

    void Transfer(std::string& text) { Block(text, LongestText); }
    void Transfer(Bytes& bytes) { Block(bytes, LongestValue); }

    template <class T>
    void Transfer(std::vector<T>& list) {
        // When writing, Length returns the size it was given and the resize changes nothing; when
        // reading, it makes room for the items to come.
        list.resize(Length(list.size(), LongestList));
        for (auto& item : list) Transfer(item);
    }

    void Transfer(std::pair<std::string, std::string>& entry) {
        Transfer(entry.first);
        Transfer(entry.second);
    }

    void Transfer(Properties& properties) {
        // A map's keys are const and cannot be read into, so the entries pass through a list of
        // pairs.
        std::vector<std::pair<std::string, std::string>> entries(properties.begin(), properties.end());
        Transfer(entries);
        properties = {entries.begin(), entries.end()};
    }

private:
    void Raw(void* data, std::size_t size) {
        // An empty block may have a null data pointer, which memcpy must not be given.
        if (size == 0) return;
        if (out_) {
            const auto* bytes = static_cast<const std::uint8_t*>(data);
            out_->insert(out_->end(), bytes, bytes + size);
            return;
        }
        if (size > in_.size()) throw MalformedMessage("The packet ends too soon");
        std::memcpy(data, in_.data(), size);
        in_ = in_.subspan(size);
    }

    /// One byte below 128, else two.
    std::size_t Length(std::size_t length, std::size_t longest) {
        if (length > longest) throw MalformedMessage("A field is too long");
        // 300 is written as 0xAC, 0x02: the low seven bits (44) with the top bit set, then 300 >>
        // 7. Reading gives 44 | 2 << 7 = 300.
        std::uint8_t low = length < 0x80 ? length : length | 0x80, high = length >> 7;
        Transfer(low);
        if (low & 0x80) Transfer(high);
        length = (low & 0x7F) | high << 7;
        // The first check guards what is written; this one guards a length that came from the
        // packet, before anything is resized to it.
        if (length > longest) throw MalformedMessage("A field is too long");
        return length;
    }

    void Block(auto& block, std::size_t longest) {
        block.resize(Length(block.size(), longest));
        Raw(block.data(), block.size());
    }

    Bytes* out_ = nullptr;
    std::span<const std::uint8_t> in_;
};

// A variant's alternative must be picked by a compile-time index, so this climbs through them
// until one equals the runtime kind.
template <std::size_t Index = 0>
Message Blank(std::size_t kind) {
    if constexpr (Index == std::variant_size_v<Message>) {
        throw MalformedMessage("The kind of message is unknown");
    } else {
        return kind == Index ? Message(std::in_place_index<Index>) : Blank<Index + 1>(kind);
    }
}

}  // namespace

// Takes a copy because Transfer needs fields it may change. The bytes gather in a buffer of their
// own, so a throw leaves the packet as it was.
void Encode(Message message, Bytes& packet) {
    Bytes encoded{std::uint8_t(message.index())};
    std::visit([&](auto& fields) { Codec(encoded).Transfer(fields); }, message);
    packet.insert(packet.end(), encoded.begin(), encoded.end());
}

std::vector<Message> Decode(std::span<const std::uint8_t> packet) {
    if (packet.size() > LongestPacket) throw MalformedMessage("The packet is too long");
    std::vector<Message> messages;
    // Each turn consumes at least the kind byte, so the loop ends even for messages without
    // fields.
    for (Codec codec(packet); !codec.AtEnd();) {
        std::uint8_t kind = 0;
        codec.Transfer(kind);
        std::visit([&](auto& fields) { codec.Transfer(fields); }, messages.emplace_back(Blank(kind)));
    }
    return messages;
}

}  // namespace velmora::net::wire
