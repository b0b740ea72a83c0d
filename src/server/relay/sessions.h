#pragma once

#include <functional>
#include <list>
#include <set>

#include "engine/net/wire.h"

namespace velmora::server {

namespace wire = net::wire;

/// The relay's rules, apart from its socket. It keeps the sessions with their objects' last state, and passes on what
/// a player has the right to say. It knows nothing of the game.
class Sessions {
public:
    using Peer = int;
    using Sender = std::function<void(Peer, wire::Channel, const wire::Message&)>;

    explicit Sessions(Sender send) : send_(std::move(send)) {}

    /// Throws wire::MalformedMessage for what no honest player sends. What may be an honest race is dropped.
    void Receive(Peer peer, wire::Channel channel, wire::Message& message, wire::Milliseconds now);
    void Leave(Peer peer);

private:
    struct SharedObject {
        std::string key;
        std::map<std::uint8_t, wire::Bytes> slots;
        std::uint64_t order = 0;

        std::size_t Size() const;
    };

    struct Session {
        wire::SessionInfo info;
        /// The first is the master.
        std::map<wire::PlayerId, Peer> players;
        wire::PlayerId lastPlayer = 0;
        std::map<wire::ObjectId, SharedObject> objects;

        bool HasRoom() const { return info.isOpen && info.playerCount < info.maxPlayers; }
        wire::PlayerId AuthorityOf(wire::ObjectId object) const;
    };

    struct Member {
        Session* session;
        wire::PlayerId player;
    };

    void Start(Peer peer, const wire::Start& request);
    void Join(Peer peer, Session& session);
    wire::SessionList List() const;
    void AnnounceList() const;

    /// Whether to pass it on.
    bool Accept(const Member& from, const wire::Spawn& spawn);
    bool Accept(const Member& from, const wire::Despawn& despawn);
    bool Accept(const Member& from, const wire::Write& write);
    bool Accept(const Member& from, wire::Call& call);
    bool Accept(const Member& from, wire::Voice& voice);
    bool Accept(const Member&, const auto&) { throw wire::MalformedMessage("Only the relay says that"); }
    static SharedObject* Owned(const Member& from, wire::ObjectId object);
    static void Store(SharedObject& object, const std::vector<wire::Slot>& slots);
    void Broadcast(const Member& from, wire::Channel channel, const wire::Message& message) const;

    Sender send_;
    std::list<Session> sessions_;
    std::map<Peer, Member> members_;
    std::set<Peer> lobby_;
    std::uint64_t sessionsMade_ = 0;
    std::uint64_t objectsMade_ = 0;
};

}  // namespace velmora::server
