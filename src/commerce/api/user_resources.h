#pragma once

#include <memory>
#include <string>

#include "engine/reactive/subject.h"

namespace velmora::commerce {

struct UserResourceConstants {
    static constexpr auto Coins = "Coins";
    /// Earned coins stop here; bought ones do not.
    static constexpr int CoinsSoftLimit = 5000;
};

struct UserResourceIncreaseEvent {
    std::string resourceId;
    int amount = 0;
    std::string source;
};

/// The local copy has been replaced by the server's amounts.
struct SynchronizedResourcesEvent {};

/// The start-up synchronisation has succeeded.
struct ResourcesInitializedEvent {};

/// The player's server-kept resources. A change shows at once and is sent without waiting for the answer.
class IUserResourceService {
public:
    virtual ~IUserResourceService() = default;

    /// Grants as much as the resource's soft limit allows, and returns that.
    virtual int TryIncrementBy(const std::string& resourceId, int amount, const std::string& source) = 0;
    virtual void IncrementBy(const std::string& resourceId, int amount, const std::string& source) = 0;
    virtual int GetCurrentAmount(const std::string& resourceId) const = 0;
    virtual void DecrementBy(const std::string& resourceId, int amount) = 0;
};

class ISynchronizeUserResources {
public:
    virtual ~ISynchronizeUserResources() = default;

    /// Emits once the local copy holds the server's amounts.
    virtual Observable<Unit> Execute() = 0;
};

struct UserResourcesProvider {
    static std::shared_ptr<IUserResourceService> GetUserResourceService();
    static std::shared_ptr<ISynchronizeUserResources> GetSynchronizeUserResources();

    static Subject<ResourcesInitializedEvent> OnResourcesInitialized();
    static Subject<UserResourceIncreaseEvent> OnUserResourceIncreaseEvent();
    static Subject<SynchronizedResourcesEvent> OnSynchronizedResourcesEvent();
};

}  // namespace velmora::commerce
