#pragma once

#include "multiplayer/api/session.h"

namespace velmora::multiplayer {

/// Keeps track of the runner that the latest scene brought.
class NetworkRunnerService : public INetworkRunnerService {
public:
    NetworkRunnerService();

    void JoinSessionLobby() override { runner_.Value()->JoinSessionLobby(); }
    /// The match scene is already open, so the session adopts it as it stands: a reload would end the runner with it.
    Observable<net::StartGameResult> StartGame(net::StartGameArgs args) override;
    net::SessionProperties GetProperties() const override { return runner_.Value()->Session().properties; }
    std::string GetSessionName() const override { return runner_.Value()->Session().name; }

    void Shutdown() override;
    Ref<net::NetworkRunner> GetRunner() const override { return runner_.Value(); }
    ReactiveProperty<Ref<net::NetworkRunner>> GetReactiveNetworkRunner() const override { return runner_; }
    bool IsRunning() const override { return runner_.Value() && runner_.Value()->IsRunning(); }

private:
    void UpdateNetworkRunnerReference();
    void EndTrackedRunner();

    ReactiveProperty<Ref<net::NetworkRunner>> runner_;
    bool isShutdownAvailable_ = false;
    CompositeDisposable sceneLoads_;
};

}  // namespace velmora::multiplayer
