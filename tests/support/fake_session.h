#pragma once

#include <vector>

#include "engine/net/network_runner.h"
#include "engine/reactive/subject.h"
#include "multiplayer/api/session.h"

namespace velmora {

/// The session service, for tests whose runners are their own: it runs or not as the test says, keeps the starts
/// asked of it and answers them when the test does.
struct FakeSession final : multiplayer::INetworkRunnerService {
    explicit FakeSession(bool isRunning) : running(isRunning) {}

    void JoinSessionLobby() override {}
    Observable<net::StartGameResult> StartGame(net::StartGameArgs args) override {
        starts.push_back(std::move(args));
        return result;
    }
    net::SessionProperties GetProperties() const override { return {}; }
    std::string GetSessionName() const override { return {}; }
    void Shutdown() override {}
    Ref<net::NetworkRunner> GetRunner() const override { return runner.Value(); }
    ReactiveProperty<Ref<net::NetworkRunner>> GetReactiveNetworkRunner() const override { return runner; }
    bool IsRunning() const override { return running; }

    bool running;
    std::vector<net::StartGameArgs> starts;
    AsyncSubject<net::StartGameResult> result;
    ReactiveProperty<Ref<net::NetworkRunner>> runner;
};

}  // namespace velmora
