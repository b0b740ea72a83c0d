/*
 * Stores the runner service in the provider and hands it out again.
 */
#include "foundation/locator/provider.h"
#include "multiplayer/api/session.h"

namespace velmora::multiplayer {
namespace {

// Getter and setter must use the same key, or one would look past what the other stored.
constexpr auto RunnerServiceKey = "KinetraNetworkingProvider.NetworkRunnerService";

}  // namespace

std::shared_ptr<INetworkRunnerService> KinetraNetworkingProvider::GetNetworkRunnerService() {
    return Provider::Get<INetworkRunnerService>(RunnerServiceKey);
}

void KinetraNetworkingProvider::SetNetworkRunnerService(std::shared_ptr<INetworkRunnerService> service) {
    Provider::Set<INetworkRunnerService>(std::move(service), RunnerServiceKey);
}

// Clearing stores a null under that key.
void KinetraNetworkingProvider::ClearNetworkRunnerService() { SetNetworkRunnerService(nullptr); }

}  // namespace velmora::multiplayer
