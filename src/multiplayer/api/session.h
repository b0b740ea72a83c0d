#pragma once

#include <memory>

#include "engine/net/network_runner.h"

namespace velmora::multiplayer {

class BlockedOculusIdsRepository;
class MutedOculusIdsRepository;
class NetworkMatchmakingService;

/// The one door to the networked session of the match scene.
class INetworkRunnerService {
public:
    virtual ~INetworkRunnerService() = default;

    // These four throw without a runner.
    virtual void JoinSessionLobby() = 0;
    virtual Observable<net::StartGameResult> StartGame(net::StartGameArgs args) = 0;
    virtual net::SessionProperties GetProperties() const = 0;
    virtual std::string GetSessionName() const = 0;

    /// Ends the session and destroys the runner's object.
    virtual void Shutdown() = 0;
    /// Empty outside the match scene, and once the player has left the match.
    virtual Ref<net::NetworkRunner> GetRunner() const = 0;
    virtual ReactiveProperty<Ref<net::NetworkRunner>> GetReactiveNetworkRunner() const = 0;
    virtual bool IsRunning() const = 0;
};

/// Takes the player back to the lobby once the session has been lost.
class IGoToLobbyOnDisconnection {
public:
    virtual ~IGoToLobbyOnDisconnection() = default;

    virtual void Execute(net::ShutdownReason reason) = 0;
};

struct KinetraNetworkingProvider {
    static std::shared_ptr<NetworkMatchmakingService> GetNetworkMatchmakingService();
    static std::shared_ptr<INetworkRunnerService> GetNetworkRunnerService();
    static void SetNetworkRunnerService(std::shared_ptr<INetworkRunnerService> service);
    /// The next request builds a new service.
    static void ClearNetworkRunnerService();
    static std::shared_ptr<IGoToLobbyOnDisconnection> GetGoToLobbyOnDisconnection();
    /// The players whom the local player has muted, forgotten when the game restarts.
    static std::shared_ptr<MutedOculusIdsRepository> GetMutedOculusIdsRepository();
    /// The players whom the local player has reported, kept on the device.
    static std::shared_ptr<BlockedOculusIdsRepository> GetReportedOculusIdsRepository();
};

}  // namespace velmora::multiplayer
