#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/core/error.h"

// What the game and the match relay say to each other. A packet is a run of messages; each is its index in `Message`
// followed by its fields. Numbers are little-endian, and every length is bounded.
namespace velmora::net::wire {

using MalformedMessage = NamedException<"Velmora.Net.MalformedMessage">;
using Bytes = std::vector<std::uint8_t>;

/// From 1 up within a session; 0 is nobody.
using PlayerId = std::int32_t;
/// The spawner's id above a number of his own. A scene object has no spawner, and belongs to the session's master.
using ObjectId = std::uint32_t;
/// Since the relay started.
using Milliseconds = std::uint32_t;
using Properties = std::map<std::string, std::string>;

constexpr int ObjectNumberBits = 20;
constexpr PlayerId LastPlayerId = (1 << (32 - ObjectNumberBits)) - 1;
constexpr PlayerId SpawnerOf(ObjectId object) { return PlayerId(object >> ObjectNumberBits); }

/// Sent as the connection is made. Peers of another version are turned away.
constexpr std::uint32_t Version = 2;
constexpr std::size_t LongestText = 128, LongestValue = 1024, LongestList = 255, LongestPacket = 64 << 10;
constexpr int MostPlayers = 8;

enum Channel : std::uint8_t { Reliable, Unreliable, ChannelCount };

/// The value of one of an object's properties or poses.
struct Slot {
    std::uint8_t index = 0;
    Bytes value;
    auto Fields() { return std::tie(index, value); }
};

struct SessionInfo {
    std::string name;
    bool isOpen = true;
    std::uint8_t playerCount = 0;
    std::uint8_t maxPlayers = 0;
    Properties properties;
    auto Fields() { return std::tie(name, isOpen, playerCount, maxPlayers, properties); }
};

// From a player.

struct JoinLobby {
    auto Fields() { return std::tie(); }
};

/// With a name it joins that session. Without, it makes one, or joins a like one that has just been made.
struct Start {
    std::string name;
    std::uint8_t maxPlayers = 0;
    Properties properties;
    auto Fields() { return std::tie(name, maxPlayers, properties); }
};

// From the relay.

struct SessionList {
    std::vector<SessionInfo> sessions;
    auto Fields() { return std::tie(sessions); }
};

enum class Refusal : std::uint8_t { SessionNotFound, SessionFull };

struct Refused {
    Refusal reason{};
    auto Fields() { return std::tie(reason); }
};

/// The session's objects follow it, as spawns.
struct Started {
    SessionInfo session;
    PlayerId player = 0;
    std::vector<PlayerId> players;
    auto Fields() { return std::tie(session, player, players); }
};

struct PlayerJoined {
    PlayerId player = 0;
    auto Fields() { return std::tie(player); }
};

/// His objects go with him. The master is always the player of the lowest id.
struct PlayerLeft {
    PlayerId player = 0;
    auto Fields() { return std::tie(player); }
};

// Both ways. The relay overwrites each `sender` with the true one.

/// The relay returns it with its own clock.
struct Ping {
    Milliseconds sent = 0;
    Milliseconds relayTime = 0;
    auto Fields() { return std::tie(sent, relayTime); }
};

struct Spawn {
    ObjectId object = 0;
    /// Its template, or a scene object's key.
    std::string key;
    std::vector<Slot> slots;
    auto Fields() { return std::tie(object, key, slots); }
};

struct Despawn {
    ObjectId object = 0;
    auto Fields() { return std::tie(object); }
};

/// Properties and poses at rest travel reliably; poses in motion do not, so each write bears its time.
struct Write {
    ObjectId object = 0;
    Milliseconds time = 0;
    std::vector<Slot> slots;
    auto Fields() { return std::tie(object, time, slots); }
};

/// A call is known by its behaviour's place among the object's behaviours and by its own place, from 1, among the
/// calls that behaviour declares, so that a behaviour's calls keep their numbers whatever else shares its object.
struct Call {
    ObjectId object = 0;
    std::uint8_t behaviour = 0;
    std::uint8_t index = 0;
    bool fromAuthorityOnly = false;
    bool toAuthorityOnly = false;
    PlayerId sender = 0;
    Bytes arguments;
    auto Fields() { return std::tie(object, behaviour, index, fromAuthorityOnly, toAuthorityOnly, sender, arguments); }
};

struct Voice {
    PlayerId sender = 0;
    std::uint16_t sequence = 0;
    Bytes packet;
    auto Fields() { return std::tie(sender, sequence, packet); }
};

using Message = std::variant<JoinLobby, Start, SessionList, Refused, Started, PlayerJoined, PlayerLeft, Ping, Spawn,
                             Despawn, Write, Call, Voice>;

/// Appends the message. Throws MalformedMessage when something in it is too long.
void Encode(Message message, Bytes& packet);
/// Throws MalformedMessage unless the whole packet is sound.
std::vector<Message> Decode(std::span<const std::uint8_t> packet);

}  // namespace velmora::net::wire
