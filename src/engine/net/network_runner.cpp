/*
 * Keeps one player's side of a session that runs through a relay. In the network phase ReceiveAll
 * polls the socket, whose callbacks only take notes and fill the inbox, and hands each message to
 * its Handle overload. At the end of the frame SendAll sends a ping when one is due, then news of
 * the objects under this player's authority, then the queued messages. Object ids hold the
 * spawner's number above and a count below. Scene objects have spawner 0 and answer to the first
 * player in players_, so authority over them passes on without a message.
 */
#include "engine/net/network_runner.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/enum_names.h"

namespace velmora::net {
namespace {

constexpr wire::Socket::Peer Relay = 0;
constexpr wire::Milliseconds PingInterval = 1000;
constexpr NetworkId LastObjectNumber = (1 << wire::ObjectNumberBits) - 1;

/// Only differences mean anything, and those survive its wrapping round.
wire::Milliseconds WallClock() { return wire::Milliseconds(std::chrono::steady_clock::now().time_since_epoch() / 1ms); }

std::optional<wire::Address> RelayOf(std::string_view url) {
    const int usualPort = url.starts_with("https") ? 443 : 80;
    if (const auto scheme = url.find("://"); scheme != url.npos) url.remove_prefix(scheme + 3);
    const auto hostAndPort = text::Split(url.substr(0, url.find('/')), ':');
    return wire::Address::Resolve(hostAndPort.front(), text::Parse<int>(hostAndPort.back()).value_or(usualPort));
}

/// FNV-1a, so that every peer finds the same number.
NetworkId SceneObjectId(std::string_view key) {
    std::uint32_t hash = 2166136261;
    // Where char is signed, a byte above 127 would without the cast be extended with ones, and
    // peers on different platforms would disagree.
    for (const char c : key) hash = (hash ^ std::uint8_t(c)) * 16777619;
    // Lies between 1 and LastObjectNumber, so the spawner's bits stay 0, which marks a scene
    // object.
    return hash % LastObjectNumber + 1;
}

}  // namespace

/// Gives the runners their two turns in a frame, whether or not they are active.
class RunnerSystem final : public System {
public:
    std::vector<Ref<NetworkRunner>> runners;

private:
    void Run(Phase phase) override {
        if (phase != Phase::Network && phase != Phase::EndOfFrame) return;
        std::erase(runners, Ref<NetworkRunner>());
        // Walks a copy, since a turn may run code that makes another runner, whose constructor
        // appends to this list.
        for (const auto& runner : std::vector(runners))
            phase == Phase::Network ? runner->ReceiveAll() : runner->SendAll();
    }
};

std::string_view StartGameResult::ErrorMessage() const {
    switch (shutdownReason) {
        case ShutdownReason::Ok: return "";
        case ShutdownReason::GameNotFound: return "the relay knows no such session";
        case ShutdownReason::GameIsFull: return "the session has no free seat";
        case ShutdownReason::ConnectionLost: return "the connection to the relay was lost";
        case ShutdownReason::AlreadyRunning: return "this runner already runs or starts a session";
    }
    return "";
}

NetworkRunner::NetworkRunner(std::string serverUrl) : serverUrl_(std::move(serverUrl)) {
    World::Get<RunnerSystem>().runners.emplace_back(*this);
}

NetworkRunner::~NetworkRunner() = default;

void NetworkRunner::JoinSessionLobby() { Request(wire::JoinLobby()); }

Observable<StartGameResult> NetworkRunner::StartGame(StartGameArgs args) {
    if (IsRunning() || starting_) return rx::Return(StartGameResult{ShutdownReason::AlreadyRunning});
    Request(wire::Start{args.sessionName, std::uint8_t(args.playerCount), args.sessionProperties});
    return starting_.emplace();
}

// Only queues the message; SendAll sends it once connected. The first request also starts the
// lookup, on another thread because resolving a name may block. That thread gets its own copy of
// the url and never touches the runner.
void NetworkRunner::Request(wire::Message message) {
    if (!socket_ && !resolving_.valid())
        resolving_ = std::async(std::launch::async, [url = serverUrl_] { return RelayOf(url); });
    afterWrites_.push_back(std::move(message));
}

void NetworkRunner::Connect() {
    // get() leaves the future invalid, so ReceiveAll comes here once for each lookup. Without an
    // address, lost_ makes the same turn end in LoseConnection.
    const auto address = resolving_.get();
    lost_ = !address;
    if (!address) return;
    socket_ = wire::Socket::Connect(
        *address, {
                      .connected = [this](auto) { connected_ = true; },
                      .received = [this](auto, auto, wire::Message& message) { inbox_.push_back(std::move(message)); },
                      .lost = [this](auto) { lost_ = true; },
                  });
}

void NetworkRunner::Shutdown() {
    // The relay tells the others by itself, so nothing more is said.
    connected_ = lost_ = false;
    socket_.reset();
    for (const auto& object : Objects()) {
        if (object) Withdraw(*object);
    }
    localPlayer_ = 0;
    players_.clear();
    inbox_.clear();
    // Cleared after the loop, since Withdraw may queue despawns, which would otherwise go out over
    // the next connection.
    afterWrites_.clear();
    // Otherwise the first answer over the next connection would be measured against the record of
    // this one.
    bestRoundTrip_.reset();
}

void NetworkRunner::LoseConnection() {
    // Comes first, so that whoever hears of the loss finds the runner no longer running.
    Shutdown();
    disconnected_.OnNext(ShutdownReason::ConnectionLost);
    FinishStart(ShutdownReason::ConnectionLost);
}

void NetworkRunner::FinishStart(ShutdownReason reason) {
    // Emptied before the result goes out, so that a listener may call StartGame again at once.
    // With no start pending nothing happens, which lets LoseConnection call this in a running
    // session too.
    if (const auto starting = std::exchange(starting_, std::nullopt)) starting->Finish({reason});
}

void NetworkRunner::ReceiveAll() {
    if (resolving_.valid() && resolving_.wait_for(0s) == std::future_status::ready) Connect();
    if (socket_) socket_->Poll();
    // Handled only now, since a handler may shut the socket.
    for (const auto& message : std::exchange(inbox_, {})) {
        // Asked again for each message: once a handler has shut the runner down, the rest of the
        // batch belongs to a session already left and is dropped.
        if (socket_) Guarded([&] { std::visit([this](const auto& fields) { Handle(fields); }, message); });
    }
    // Comes after the messages, so that those received before the loss still count. If a handler
    // called Shutdown, lost_ is false again and no loss is reported.
    if (lost_) return LoseConnection();

    for (const auto& object : Objects()) {
        for (const auto& [behaviour, slot] : object->slots_) {
            if (behaviour && object->IsValid()) slot->Present();
        }
    }
}

void NetworkRunner::SendAll() {
    if (!connected_) return;
    const auto now = WallClock();
    // The first goes ahead of the request to start, so that a session never runs without its clock.
    if (now - lastPing_ >= PingInterval) socket_->Send(Relay, wire::Reliable, wire::Ping{lastPing_ = now});

    // Decided once for all objects, so their poses go out in the same frame: about every fourth at
    // 60 frames a second.
    const bool posesAreDue = now - lastPoses_ >= PoseInterval;
    if (posesAreDue) lastPoses_ = now;
    for (const auto& object : Objects()) {
        if (object->HasStateAuthority()) SendNews(*object, posesAreDue);
    }
    // A call on an object spawned in this frame thus follows its spawn.
    for (const auto& message : std::exchange(afterWrites_, {})) socket_->Send(Relay, wire::Reliable, message);
    socket_->Flush();
}

void NetworkRunner::SendNews(NetworkObject& object, bool posesAreDue) {
    using Delivery = Replicated::Delivery;
    const bool isNew = !std::exchange(object.spawnIsSent_, true);
    std::vector<wire::Slot> reliable, unreliable;
    for (std::size_t index = 0; index < object.slots_.size(); ++index) {
        const auto& [behaviour, slot] = object.slots_[index];
        // The slot is skipped but its index is not reused, since peers find slots by their place
        // in the list.
        if (!behaviour) continue;
        // Asked of a new object too, though all its slots go out whatever the answer: a
        // transform's track notes here what was sent and compares with it next time.
        const Delivery delivery = slot->TakeNews(posesAreDue || isNew);
        if (delivery == Delivery::None && !isNew) continue;
        (isNew || delivery == Delivery::Reliable ? reliable : unreliable)
            .push_back({std::uint8_t(index), slot->Save()});
    }

    if (isNew) return socket_->Send(Relay, wire::Reliable, wire::Spawn{object.id_, object.key_, reliable});
    // Both writes bear the same time, by which receivers order poses and glide between them. A
    // spawn bears none, so its poses are taken up at once.
    const auto time = SessionMilliseconds();
    if (!reliable.empty()) socket_->Send(Relay, wire::Reliable, wire::Write{object.id_, time, reliable});
    if (!unreliable.empty()) socket_->Send(Relay, wire::Unreliable, wire::Write{object.id_, time, unreliable});
}

void NetworkRunner::SendVoice(std::uint16_t sequence, wire::Bytes packet) {
    if (IsRunning()) socket_->Send(Relay, wire::Unreliable, wire::Voice{0, sequence, std::move(packet)});
}

// Can step a little, even backwards, when Handle takes a new offset from a ping.
wire::Milliseconds NetworkRunner::SessionMilliseconds() const { return WallClock() + clockOffset_; }

NetworkObject& NetworkRunner::Spawn(const std::string& templateKey, const Pose& pose,
                                    const std::function<void(NetworkObject&)>& beforeSpawned) {
    if (!IsRunning()) throw InvalidOperationException(templateKey + " cannot be spawned outside a session");
    if (!templateKey.starts_with(TemplateFolder)) throw ArgumentException(templateKey + " is no networked template");

    NetworkId id;
    // Player numbers keep the ids of different players apart: player 3 starts at 3 <<
    // ObjectNumberBits | 1. The count wraps round in its own bits, so ids still in use are passed
    // over.
    do {
        id = NetworkId(localPlayer_) << wire::ObjectNumberBits | (++spawned_ & LastObjectNumber);
    } while (objects_.contains(id));

    Ref<NetworkObject> object;
    {
        const BuildScope scope;
        object =
            Assets::Get<ObjectTemplate>(templateKey)->Instantiate(pose, GetObject().SceneRoot()).Get<NetworkObject>();
        // Precedes the callback, so that beforeSpawned meets an object that already has its id and
        // runner.
        Admit(*object, id, templateKey);
        if (beforeSpawned) beforeSpawned(*object);
    }
    object->Announce();
    return *object;
}

void NetworkRunner::Despawn(const Ref<NetworkObject>& object) {
    if (object && object->HasStateAuthority()) Withdraw(*object);
}

Ref<NetworkObject> NetworkRunner::Find(NetworkId id) const {
    const auto found = objects_.find(id);
    return found == objects_.end() ? nullptr : found->second;
}

// With players 2 and 5, a scene object answers to 2, and to 5 once 2 has left. With no players it
// is 0.
PlayerId NetworkRunner::AuthorityOf(NetworkId id) const {
    const PlayerId spawner = wire::SpawnerOf(id);
    return spawner != 0 || players_.empty() ? spawner : players_.front();
}

void NetworkRunner::Admit(NetworkObject& object, NetworkId id, std::string key) {
    objects_[id] = object;
    object.Attach(*this, id, std::move(key));
    object.spawnIsSent_ = false;
}

void NetworkRunner::Withdraw(NetworkObject& object) {
    // Also the guard against a second withdrawal: an object no longer in the map is left alone.
    if (objects_.erase(object.id_) == 0) return;
    // A scene object outlives this player's part in the session: it is the next one's to keep.
    const bool isSpawned = wire::SpawnerOf(object.id_) != 0;
    // An object despawned before its spawn was sent is never mentioned to the others. Authority is
    // asked before Detach parts the object from the runner.
    if (isSpawned && object.HasStateAuthority() && object.spawnIsSent_)
        afterWrites_.push_back(wire::Despawn{object.id_});
    object.Detach();
    if (!isSpawned) return;
    // Another networked object that hangs on it is no part of it, and stays where it is.
    for (const auto& nested : object.GetObject().GetAllInChildren<NetworkObject>(Inactive::Include)) {
        if (nested != Ref(object) && nested->IsValid()) nested->GetObject().SetParent(GetObject().SceneRoot());
    }
    object.GetObject().Destroy();
}

// A copy in the order of ids, so that callers may withdraw objects while they walk it.
std::vector<Ref<NetworkObject>> NetworkRunner::Objects() const {
    std::vector<Ref<NetworkObject>> objects;
    for (const auto& [id, object] : objects_) {
        if (object) objects.push_back(object);
    }
    return objects;
}

std::vector<Ref<NetworkObject>> NetworkRunner::UnspawnedSceneObjects() const {
    auto objects = GetObject().SceneRoot().GetAllInChildren<NetworkObject>(Inactive::Include);
    // Leaves those of the scene that are not in the session yet, so a later call of
    // SpawnSceneObjectsIfMaster passes over what has already joined.
    std::erase_if(objects, [](const auto& object) { return object->sceneKey_.empty() || object->IsValid(); });
    return objects;
}

void NetworkRunner::SpawnSceneObjectsIfMaster() {
    // The first test guards the second: players_ has a front only while the session runs.
    if (!IsRunning() || players_.front() != localPlayer_) return;
    const auto objects = UnspawnedSceneObjects();
    for (const auto& object : objects) {
        const NetworkId id = SceneObjectId(object->sceneKey_);
        if (Find(id))
            throw InvalidOperationException("Another scene object has the key, or its number: " + object->sceneKey_);
        Admit(*object, id, object->sceneKey_);
    }
    // A second pass, so that a behaviour hearing of its spawn can already find every other scene
    // object.
    for (const auto& object : objects) object->Announce();
}

void NetworkRunner::Handle(const wire::Refused& message) {
    FinishStart(message.reason == wire::Refusal::SessionFull ? ShutdownReason::GameIsFull
                                                             : ShutdownReason::GameNotFound);
}

void NetworkRunner::Handle(const wire::Started& message) {
    // A list without this player is refused, so players_ holds at least him while the session
    // runs, as front() requires.
    if (IsRunning() || std::ranges::count(message.players, message.player) == 0) return;
    session_ = message.session;
    localPlayer_ = message.player;
    players_ = message.players;
    SpawnSceneObjectsIfMaster();
    // Walks the message rather than players_, which a listener could clear by calling Shutdown.
    for (const PlayerId player : message.players) playerJoined_.OnNext(player);
    FinishStart(ShutdownReason::Ok);
}

void NetworkRunner::Handle(const wire::PlayerJoined& message) {
    players_.push_back(message.player);
    playerJoined_.OnNext(message.player);
}

void NetworkRunner::Handle(const wire::PlayerLeft& message) {
    if (!IsRunning() || message.player == localPlayer_) return;
    // Must be read before the player is erased. If 2 leaves 2, 5 and 7, every peer withdraws the
    // objects 2 spawned and by itself comes to see 5 as the authority over the scene's.
    const bool wasMaster = players_.front() == message.player;
    std::erase(players_, message.player);
    for (const auto& object : Objects()) {
        const PlayerId spawner = wire::SpawnerOf(object->id_);
        if (spawner == message.player) Withdraw(*object);
        if (spawner != 0 || !wasMaster) continue;
        for (const auto& behaviour : object->behaviours_) {
            if (behaviour) Guarded([&] { behaviour->StateAuthorityChanged(); });
        }
    }
    // He may have gone before he brought the scene into the session.
    SpawnSceneObjectsIfMaster();
    playerLeft_.OnNext(message.player);
}

void NetworkRunner::Handle(const wire::Ping& message) {
    // The quickest answer is the truest. The record is let go little by little, since lines change and clocks drift.
    const auto roundTrip = WallClock() - message.sent;
    // With a record of 40 ms, answers of 45 raise it to 41, 42, 43 and 44 and are ignored; the
    // fifth is taken.
    if (bestRoundTrip_ && roundTrip > ++*bestRoundTrip_) return;
    bestRoundTrip_ = roundTrip;
    // Takes each way to last half the trip. Sent at 1000 and back at 1040 with a relay time of
    // 5000, the offset is 3980, and the session's clock reads 5020.
    clockOffset_ = message.relayTime + roundTrip / 2 - WallClock();
}

void NetworkRunner::Handle(const wire::Spawn& message) {
    if (Find(message.object)) return;
    Ref<NetworkObject> object;
    {
        const BuildScope scope;
        if (wire::SpawnerOf(message.object) == 0) {
            for (const auto& candidate : UnspawnedSceneObjects()) {
                if (candidate->sceneKey_ == message.key) object = candidate;
            }
        } else if (message.key.starts_with(TemplateFolder)) {
            const auto recipe = Assets::Find<ObjectTemplate>(message.key);
            if (recipe) object = recipe->Instantiate(GetObject().SceneRoot()).Get<NetworkObject>();
        }
        // The key stays out of the log: it is a stranger's text, and the log is watched.
        if (!object) return Log::Warning("A peer spawned an object of an unknown kind");
        Admit(*object, message.object, message.key);
        // It came from the session. Otherwise, when authority over a scene object passes to this
        // player, SendNews would spawn it a second time.
        object->spawnIsSent_ = true;
        object->Load(message.slots, std::nullopt);
    }
    object->Announce();
}

void NetworkRunner::Handle(const wire::Despawn& message) {
    if (const auto object = Find(message.object)) Withdraw(*object);
}

void NetworkRunner::Handle(const wire::Write& message) {
    const auto object = Find(message.object);
    // Unreliable writes may come before the spawn or after the despawn, and then find no object.
    // The authority's own state is never overwritten.
    if (object && !object->HasStateAuthority()) object->Load(message.slots, message.time);
}

void NetworkRunner::Handle(const wire::Call& message) {
    const auto object = Find(message.object);
    if (!object) return;
    try {
        if (message.behaviour >= object->behaviours_.size()) throw wire::MalformedMessage("There is no such behaviour");
        const auto& behaviour = object->behaviours_[message.behaviour];
        // The behaviour may have gone while the call was under way, which is no error of the
        // sender's.
        if (!behaviour) return;
        // Calls are numbered from 1, so 0 must be refused before 1 is taken off.
        if (message.index == 0 || message.index > behaviour->calls_.size())
            throw wire::MalformedMessage("There is no such call");
        RemoteCallBase* call = behaviour->calls_[message.index - 1];
        // The relay goes by what the sender says of the call; only here is the truth known.
        if (call->sources_ == CallSources::StateAuthority && message.sender != object->StateAuthority()) {
            throw wire::MalformedMessage("Only the authority may make it");
        }
        if (call->RunsHere()) call->Run(message.arguments, message.sender);
    } catch (const wire::MalformedMessage& error) {
        Log::Warning("A peer's call on {} was ignored: {}", object->GetObject().Name(), error.what());
    }
}

TickTimer TickTimer::CreateFromSeconds(const NetworkRunner& runner, Seconds duration) {
    const Moment end = 1ms * runner.SessionMilliseconds() + Moment(std::max(duration, Seconds()));
    TickTimer timer;
    // At 10000 ms, 1.5 seconds give 11500 / 20 = 575. Fractions are cut off, so a timer may end up
    // to one tick early. At least 1, since 0 means that it does not run.
    timer.targetTick_ = std::max(std::uint32_t(end / Tick), 1u);
    return timer;
}

std::optional<Seconds> TickTimer::RemainingTime(const NetworkRunner& runner) const {
    if (!IsRunning()) return std::nullopt;
    // For tick 575 at 11000 ms this leaves 500 ms. Once past it stays at 0, which is what Expired
    // looks for.
    return std::max(Tick * targetTick_ - 1ms * runner.SessionMilliseconds(), 0ms);
}

}  // namespace velmora::net
