/*
 * Keeps the matches' sessions and passes messages between the players in them. Receive is the way
 * in: a peer outside a session can ping, watch the lobby's list or start, and a member's message
 * goes to the Accept for its type, which updates the stored state and says whether to broadcast
 * it. The stored objects are what a late joiner is sent to catch up. Nothing here locks, so calls
 * must not overlap.
 */
#include "server/relay/sessions.h"

#include <algorithm>

namespace velmora::server {
namespace {

using wire::MalformedMessage;

// With the next limit, the values kept for one spawner come to at most 512 times 8 KiB, or 4 MiB.
constexpr std::size_t MostObjectsAPlayer = 512;
constexpr std::size_t MostBytesAnObject = 8 << 10;
constexpr std::size_t MostProperties = 4;
/// Keeps the list within one packet.
constexpr std::size_t MostListedSessions = 48;

}  // namespace

// Counts the bytes of the values alone, not the key or the slots' own overhead.
std::size_t Sessions::SharedObject::Size() const {
    std::size_t size = 0;
    for (const auto& [index, value] : slots) size += value.size();
    return size;
}

wire::PlayerId Sessions::Session::AuthorityOf(wire::ObjectId object) const {
    // An object of spawner 0 belongs to the first player in the session, and passes to the next
    // when he leaves. The session must have a player, or there is no first one to read.
    return wire::SpawnerOf(object) != 0 ? wire::SpawnerOf(object) : players.begin()->first;
}

void Sessions::Receive(Peer peer, wire::Channel channel, wire::Message& message, wire::Milliseconds now) {
    // Answered before membership is looked at, so a ping works in and out of a session.
    if (const auto* ping = std::get_if<wire::Ping>(&message)) return send_(peer, channel, wire::Ping{ping->sent, now});

    const auto member = members_.find(peer);
    if (member == members_.end()) {
        if (const auto* request = std::get_if<wire::Start>(&message)) return Start(peer, *request);
        if (!std::holds_alternative<wire::JoinLobby>(message)) throw MalformedMessage("The peer is in no session");
        // Only the first request is answered; a repeated one gets nothing, as later changes are
        // announced anyway.
        if (lobby_.insert(peer).second) send_(peer, wire::Reliable, List());
        return;
    }
    if (std::holds_alternative<wire::JoinLobby>(message)) return;
    // False drops the message quietly, while a throw marks it as malformed. Accept may alter the
    // message, and it is the altered one that is broadcast.
    if (std::visit([&](auto& fields) { return Accept(member->second, fields); }, message)) {
        Broadcast(member->second, channel, message);
    }
}

void Sessions::Start(Peer peer, const wire::Start& request) {
    if (request.maxPlayers < 1 || request.maxPlayers > wire::MostPlayers ||
        request.properties.size() > MostProperties) {
        throw MalformedMessage("The session asked for is out of bounds");
    }
    // A name is matched alone, whatever the room, size or properties. Without a name, only a
    // session with room and the same size and properties will do, so such a request is never
    // refused as full: it gets a new session instead.
    const auto found = std::ranges::find_if(sessions_, [&](const Session& session) {
        if (!request.name.empty()) return session.info.name == request.name;
        return session.HasRoom() && session.info.properties == request.properties &&
               session.info.maxPlayers == request.maxPlayers;
    });
    if (found != sessions_.end()) {
        return found->HasRoom() ? Join(peer, *found)
                                : send_(peer, wire::Reliable, wire::Refused{wire::Refusal::SessionFull});
    }
    if (!request.name.empty()) return send_(peer, wire::Reliable, wire::Refused{wire::Refusal::SessionNotFound});

    auto& session = sessions_.emplace_back();
    // The count starts at 0 because Join adds the first player.
    session.info = {"session-" + std::to_string(++sessionsMade_), true, 0, request.maxPlayers, request.properties};
    Join(peer, session);
}

void Sessions::Join(Peer peer, Session& session) {
    // Numbers only go up and are not given again after a player leaves, so an old object id cannot
    // come to mean a newcomer's. Once the last number is given, the session closes for good.
    const Member member{&session, ++session.lastPlayer};
    lobby_.erase(peer);
    members_[peer] = member;
    session.players[member.player] = peer;
    session.info.isOpen = session.lastPlayer < wire::LastPlayerId;
    ++session.info.playerCount;

    wire::Started started{session.info, member.player};
    // The joiner is already in the map, so the list includes him.
    for (const auto& [player, itsPeer] : session.players) started.players.push_back(player);
    send_(peer, wire::Reliable, started);

    // In the order they were spawned, since one may refer to an earlier one.
    std::map<std::uint64_t, wire::Spawn> spawns;
    for (const auto& [id, object] : session.objects) {
        auto& spawn = spawns[object.order] = {id, object.key};
        // These are the values as they stand now, with later writes merged in, not those of the
        // original spawn.
        for (const auto& [index, value] : object.slots) spawn.slots.push_back({index, value});
    }
    for (const auto& [order, spawn] : spawns) send_(peer, wire::Reliable, spawn);

    Broadcast(member, wire::Reliable, wire::PlayerJoined{member.player});
    AnnounceList();
}

void Sessions::Leave(Peer peer) {
    lobby_.erase(peer);
    // Empty for a peer that was only in the lobby or is unknown, and then there is nobody to tell.
    const auto left = members_.extract(peer);
    if (!left) return;
    const Member member = left.mapped();
    Session& session = *member.session;
    session.players.erase(member.player);
    --session.info.playerCount;
    std::erase_if(session.objects, [&](const auto& object) { return wire::SpawnerOf(object.first) == member.player; });
    Broadcast(member, wire::Reliable, wire::PlayerLeft{member.player});
    // Members hold pointers to their sessions, so the others must not move when one is removed.
    // The local reference may dangle from here on.
    sessions_.remove_if([](const Session& each) { return each.players.empty(); });
    AnnounceList();
}

wire::SessionList Sessions::List() const {
    wire::SessionList list;
    for (const auto& session : sessions_) {
        // Sessions past the limit are only left out of the list; they can still be joined by name.
        if (list.sessions.size() < MostListedSessions) list.sessions.push_back(session.info);
    }
    return list;
}

void Sessions::AnnounceList() const {
    const wire::Message list = List();
    for (const Peer peer : lobby_) send_(peer, wire::Reliable, list);
}

bool Sessions::Accept(const Member& from, const wire::Spawn& spawn) {
    auto& objects = from.session->objects;
    // A player spawns under his own number, and the first player also under 0. An id already in
    // use is dropped.
    if (from.session->AuthorityOf(spawn.object) != from.player || objects.contains(spawn.object)) return false;
    const auto spawnedAlike = std::ranges::count_if(
        objects, [&](const auto& object) { return wire::SpawnerOf(object.first) == wire::SpawnerOf(spawn.object); });
    if (std::size_t(spawnedAlike) >= MostObjectsAPlayer) throw MalformedMessage("The peer spawns too much");

    // The counter is shared by all sessions and only grows, which is enough to sort one session's
    // objects by age.
    SharedObject object{.key = spawn.key, .order = ++objectsMade_};
    Store(object, spawn.slots);
    objects[spawn.object] = std::move(object);
    return true;
}

bool Sessions::Accept(const Member& from, const wire::Despawn& despawn) {
    // Asks for the spawner, not the authority, so being first in the session gives no right to
    // remove an object of spawner 0.
    return wire::SpawnerOf(despawn.object) == from.player && from.session->objects.erase(despawn.object) > 0;
}

bool Sessions::Accept(const Member& from, const wire::Write& write) {
    SharedObject* object = Owned(from, write.object);
    if (!object) return false;
    // On a copy, so that a scene object is none the worse for a write that costs its sender the connection.
    SharedObject written = *object;
    Store(written, write.slots);
    *object = std::move(written);
    return true;
}

bool Sessions::Accept(const Member& from, wire::Call& call) {
    // Overwrites whatever the sender wrote there, so the others see the true player number.
    call.sender = from.player;
    return call.fromAuthorityOnly ? Owned(from, call.object) != nullptr : from.session->objects.contains(call.object);
}

bool Sessions::Accept(const Member& from, wire::Voice& voice) {
    voice.sender = from.player;
    return true;
}

// Null both when the object is unknown and when another player has authority over it.
Sessions::SharedObject* Sessions::Owned(const Member& from, wire::ObjectId object) {
    const auto found = from.session->objects.find(object);
    return found != from.session->objects.end() && from.session->AuthorityOf(object) == from.player ? &found->second
                                                                                                    : nullptr;
}

// Slots not named keep their values. The limits are checked after writing, so the object may be
// left too large when this throws: pass one that is not yet in the session.
void Sessions::Store(SharedObject& object, const std::vector<wire::Slot>& slots) {
    for (const auto& [index, value] : slots) object.slots[index] = value;
    if (object.Size() > MostBytesAnObject || object.slots.size() > wire::LongestList)
        throw MalformedMessage("An object is too large");
}

void Sessions::Broadcast(const Member& from, wire::Channel channel, const wire::Message& message) const {
    const auto* call = std::get_if<wire::Call>(&message);
    for (const auto& [player, peer] : from.session->players) {
        // A call meant for the authority reaches that player alone, and nobody when the authority
        // is the one who sent it.
        if (player == from.player ||
            (call && call->toAuthorityOnly && player != from.session->AuthorityOf(call->object)))
            continue;
        send_(peer, channel, message);
    }
}

}  // namespace velmora::server
