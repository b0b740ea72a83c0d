#pragma once

#include <memory>

namespace velmora::multiplayer {

/// The networked session of the match scene.
class INetworkRunnerService {
public:
    virtual ~INetworkRunnerService() = default;

    virtual bool IsRunning() const = 0;
    virtual void Shutdown() = 0;
};

struct KinetraNetworkingProvider {
    /// Empty until a match has stored its service.
    static std::shared_ptr<INetworkRunnerService> GetNetworkRunnerService();
    static void SetNetworkRunnerService(std::shared_ptr<INetworkRunnerService> service);
    static void ClearNetworkRunnerService();
};

}  // namespace velmora::multiplayer
