#pragma once

#include <memory>

namespace velmora::app_services {

/// The player's rating of the game, and the reward that goes with it.
class IPreraterService {
public:
    virtual ~IPreraterService() = default;

    virtual void SetClaimed() = 0;
    virtual void SaveRating(int rating) = 0;
    /// The reward is everybody's.
    virtual bool IsClaimed() const = 0;
    virtual bool HasRating() const = 0;
    /// A rating counts a minute after it was given, which leaves time for the store's page.
    virtual bool IsRateCompleted() const = 0;
};

struct PreraterProvider {
    static std::shared_ptr<IPreraterService> GetService();
};

}  // namespace velmora::app_services
