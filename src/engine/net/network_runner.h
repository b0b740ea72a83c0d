#pragma once

#include <future>
#include <map>

#include "engine/net/network_object.h"
#include "engine/net/wire_socket.h"

namespace velmora::net {

using wire::SessionInfo;
using SessionProperties = wire::Properties;

enum class ShutdownReason { Ok, GameNotFound, GameIsFull, ConnectionLost, AlreadyRunning };

struct StartGameArgs {
    /// Empty makes a new session. Players who ask for like ones at the same moment are put together.
    std::string sessionName;
    int playerCount = wire::MostPlayers;
    SessionProperties sessionProperties;
};

struct StartGameResult {
    ShutdownReason shutdownReason = ShutdownReason::Ok;

    bool Ok() const { return shutdownReason == ShutdownReason::Ok; }
    /// What went wrong, in words; the reason says it in one name.
    std::string_view ErrorMessage() const;
};

/// This player's part in a session, through a relay that runs no game of its own. Its traffic and its clock go on in a
/// pause. The networked objects of its own scene join the session with it, and all leave when it is destroyed.
class NetworkRunner final : public Component {
public:
    /// Peers spawn only the templates whose keys begin so.
    static constexpr std::string_view TemplateFolder = "replicas/";
    static constexpr wire::Milliseconds PoseInterval = 66;

    /// The relay listens on the host and port number of this address, as in "http://host:8787".
    explicit NetworkRunner(std::string serverUrl);
    ~NetworkRunner() override;

    /// The list of sessions comes once connected, and again at every change.
    void JoinSessionLobby();
    /// By the time it succeeds, the scene's objects have spawned for the first player; others' follow as they arrive.
    Observable<StartGameResult> StartGame(StartGameArgs args);
    /// Leaves the session at once. OnDisconnected is not told.
    void Shutdown();

    bool IsRunning() const { return localPlayer_ != 0; }
    PlayerId LocalPlayer() const { return localPlayer_; }
    /// In the order they joined.
    const std::vector<PlayerId>& ActivePlayers() const { return players_; }
    const SessionInfo& Session() const { return session_; }
    /// The same on every peer, to within the unevenness of the line.
    wire::Milliseconds SessionMilliseconds() const;
    std::uint32_t BytesSent() const { return socket_ ? socket_->BytesSent() : 0; }

    /// This player has authority over it. What its properties hold at the end of this frame travels with it.
    /// `beforeSpawned` runs before its components are created. Throws unless the session runs.
    NetworkObject& Spawn(const std::string& templateKey, const Pose& pose = {},
                         const std::function<void(NetworkObject&)>& beforeSpawned = {});
    /// Destroys it on every peer. Nothing happens without authority, or when it is gone already.
    void Despawn(const Ref<NetworkObject>& object);
    Ref<NetworkObject> Find(NetworkId id) const;

    Observable<std::vector<SessionInfo>> OnSessionListUpdated() const { return sessionListUpdated_; }
    /// For everybody in the session as it starts, this player too, and for each who comes later.
    Observable<PlayerId> OnPlayerJoined() const { return playerJoined_; }
    Observable<PlayerId> OnPlayerLeft() const { return playerLeft_; }
    /// Each object that joins the session on this peer, once its behaviours have heard of their spawn.
    Observable<Ref<NetworkObject>> OnObjectSpawned() const { return objectSpawned_; }
    /// The relay cannot be reached, or the connection to it is lost.
    Observable<ShutdownReason> OnDisconnected() const { return disconnected_; }

    void SendVoice(std::uint16_t sequence, wire::Bytes packet);
    Observable<wire::Voice> OnVoice() const { return voice_; }

private:
    friend class NetworkObject;
    friend class RemoteCallBase;
    friend class RunnerSystem;

    void OnDestroyed() override { Shutdown(); }
    void Request(wire::Message message);
    void Connect();
    void ReceiveAll();
    void SendAll();
    void SendNews(NetworkObject& object, bool posesAreDue);
    void LoseConnection();
    void FinishStart(ShutdownReason reason);

    PlayerId AuthorityOf(NetworkId id) const;
    void Admit(NetworkObject& object, NetworkId id, std::string key);
    void Withdraw(NetworkObject& object);
    std::vector<Ref<NetworkObject>> Objects() const;
    std::vector<Ref<NetworkObject>> UnspawnedSceneObjects() const;
    void SpawnSceneObjectsIfMaster();

    void Handle(const wire::SessionList& message) { sessionListUpdated_.OnNext(message.sessions); }
    void Handle(const wire::Refused& message);
    void Handle(const wire::Started& message);
    void Handle(const wire::PlayerJoined& message);
    void Handle(const wire::PlayerLeft& message);
    void Handle(const wire::Ping& message);
    void Handle(const wire::Spawn& message);
    void Handle(const wire::Despawn& message);
    void Handle(const wire::Write& message);
    void Handle(const wire::Call& message);
    void Handle(const wire::Voice& message) { voice_.OnNext(message); }
    /// What only players say.
    void Handle(const auto&) {}

    const std::string serverUrl_;
    std::future<std::optional<wire::Address>> resolving_;
    std::unique_ptr<wire::Socket> socket_;
    bool connected_ = false;
    bool lost_ = false;
    std::vector<wire::Message> inbox_;
    /// Requests, calls and despawns: sent after the frame's spawns and writes.
    std::vector<wire::Message> afterWrites_;

    std::optional<AsyncSubject<StartGameResult>> starting_;
    SessionInfo session_;
    PlayerId localPlayer_ = 0;
    std::vector<PlayerId> players_;
    std::map<NetworkId, Ref<NetworkObject>> objects_;
    std::uint32_t spawned_ = 0;

    wire::Milliseconds clockOffset_ = 0;
    std::optional<wire::Milliseconds> bestRoundTrip_;
    wire::Milliseconds lastPing_ = 0;
    wire::Milliseconds lastPoses_ = 0;

    Subject<std::vector<SessionInfo>> sessionListUpdated_;
    Subject<PlayerId> playerJoined_, playerLeft_;
    Subject<Ref<NetworkObject>> objectSpawned_;
    Subject<ShutdownReason> disconnected_;
    Subject<wire::Voice> voice_;
};

/// A moment on the session's clock, as a networked value.
class TickTimer {
public:
    static TickTimer CreateFromSeconds(const NetworkRunner& runner, Seconds duration);

    bool IsRunning() const { return targetTick_ != 0; }
    /// Empty unless it runs; never below 0.
    std::optional<Seconds> RemainingTime(const NetworkRunner& runner) const;
    bool Expired(const NetworkRunner& runner) const { return RemainingTime(runner) == 0s; }

    friend void Transfer(Archive& archive, TickTimer& timer) { archive(timer.targetTick_); }

private:
    static constexpr auto Tick = 20ms;

    std::uint32_t targetTick_ = 0;
};

}  // namespace velmora::net
