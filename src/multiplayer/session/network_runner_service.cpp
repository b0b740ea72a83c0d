/*
 * Tracks one network runner across scene loads and passes session calls on to it. When a scene
 * brings a different runner, the old one is shut down and destroyed before the new one is
 * published.
 */
#include "multiplayer/session/network_runner_service.h"

#include "engine/scene/scenes.h"
#include "foundation/locator/provider.h"

namespace velmora::multiplayer {
namespace {

constexpr auto RunnerServiceKey = "KinetraNetworkingProvider.NetworkRunnerService";

}  // namespace

NetworkRunnerService::NetworkRunnerService() {
    // Covers the scene that is already open; the subscription covers those loaded later.
    UpdateNetworkRunnerReference();
    Scenes::OnLoaded().Subscribe(sceneLoads_, [this] { UpdateNetworkRunnerReference(); });
}

Observable<net::StartGameResult> NetworkRunnerService::StartGame(net::StartGameArgs args) {
    // Needs a tracked runner: unlike IsRunning, this does not check for one.
    return runner_.Value()->StartGame(std::move(args));
}

void NetworkRunnerService::Shutdown() {
    Log::Info("NetworkRunnerService: Shutdown called with Network Runner Available as: {}",
              GetRunner() ? "True" : "False");
    EndTrackedRunner();
}

void NetworkRunnerService::UpdateNetworkRunnerReference() {
    for (const auto& found : Scenes::FindComponents<net::NetworkRunner>()) {
        // A runner on its way out with its old scene must not be adopted again.
        if (found == GetRunner() || found->GetObject().IsBeingDestroyed()) continue;
        EndTrackedRunner();
        // Set after the old runner has ended, because ending it clears this flag.
        isShutdownAvailable_ = true;
        runner_.SetAndForceNotify(found);
        return Log::Info("NetworkRunnerService: Updated Network Runner from new scene. Loaded the network runner: {}",
                         found->GetObject().Name());
    }
}

void NetworkRunnerService::EndTrackedRunner() {
    const auto runner = GetRunner();
    // The flag lets each runner be ended once, so a scene load after Shutdown does not end it a
    // second time.
    if (!runner || !std::exchange(isShutdownAvailable_, false)) return;
    runner->Shutdown();
    runner->GetObject().Destroy();
}

std::shared_ptr<INetworkRunnerService> KinetraNetworkingProvider::GetNetworkRunnerService() {
    return Provider::Service<INetworkRunnerService, NetworkRunnerService>(RunnerServiceKey);
}

void KinetraNetworkingProvider::SetNetworkRunnerService(std::shared_ptr<INetworkRunnerService> service) {
    Provider::Set<INetworkRunnerService>(std::move(service), RunnerServiceKey);
}

// Nothing here shuts the runner down; a caller who wants that calls Shutdown first.
void KinetraNetworkingProvider::ClearNetworkRunnerService() { SetNetworkRunnerService(nullptr); }

}  // namespace velmora::multiplayer
