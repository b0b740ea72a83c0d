#pragma once

#include <map>

#include "backend/platform/platform_services.h"
#include "engine/reactive/subject.h"

namespace velmora::backend {

using UserResourceNotFoundException = NamedException<"Velmora.Platform.UserResources.UserResourceNotFoundException">;
using ResourceConfigurationNotFound = NamedException<"Velmora.Platform.UserResources.ResourceConfigurationNotFound">;
using ResourceConfigurationAlreadyExists =
    NamedException<"Velmora.Platform.UserResources.ResourceConfigurationAlreadyExists">;
using OperationActionNotFoundException =
    NamedException<"Velmora.Platform.UserResources.OperationActionNotFoundException">;
using InvalidResourceAmountException = NamedException<"Velmora.Platform.UserResources.InvalidResourceAmountException">;
using InvalidResourceIdException = NamedException<"Velmora.Platform.UserResources.InvalidResourceIdException">;

// The errors of a resource rule are made from the rule's id alone.
struct UserResourceRuleAlreadyExistsException
    : NamedException<"Velmora.Platform.UserResources.UserResourceRuleAlreadyExistsException"> {
    explicit UserResourceRuleAlreadyExistsException(std::string_view ruleId)
        : NamedException("Rule with id: " + std::string(ruleId) + " already exists") {}
};
struct UserResourceRuleNotFoundException
    : NamedException<"Velmora.Platform.UserResources.UserResourceRuleNotFoundException"> {
    explicit UserResourceRuleNotFoundException(std::string_view ruleId)
        : NamedException("Rule with id: " + std::string(ruleId) + " was not found") {}
};

/// A counter that the back-end keeps for the player, such as "Coins".
struct UserResource {
    std::string name;
    std::int64_t amount = 0;
    /// Until the next refill. Absent while it is not refilling.
    std::optional<TimeSpan> remainingTime;

    [[nodiscard]] UserResource Increment(std::int64_t by) const { return {name, amount + by, remainingTime}; }
    [[nodiscard]] UserResource Decrement(std::int64_t by) const {
        return {name, std::max<std::int64_t>(0, amount - by), remainingTime};
    }
    bool operator==(const UserResource&) const = default;
};

struct UserResourceOperation {
    UserResource userResource;  ///< Its amount is the change.
    std::string action;         ///< "increment" or "decrement", in any case.
};

struct UserResourceConfiguration {
    std::string name;
    int initialAmount = 0;
    int minimumAmount = 0;
    int maximumAmount = 0;
    std::optional<TimeSpan> autoIncrementalPeriod;
    std::optional<std::int64_t> autoIncrementalAmount;
    std::optional<std::int64_t> autoIncrementalUpTo;
};

/// The requests about resources.
class BackendUserResourcesService {
public:
    explicit BackendUserResourcesService(PlatformServices root) : root_(std::move(root)) {}

    Observable<std::vector<UserResource>> GetResources(const std::string& userId) const;
    /// Here the name's case counts.
    Observable<UserResource> GetResource(const std::string& userId, const std::string& resourceId) const;
    Observable<std::vector<UserResourceConfiguration>> GetResourcesConfigurations() const;
    Observable<Unit> UpdateResource(const UserResourceOperation& operation, const std::string& userId) const;
    Observable<Unit> UpdateResources(const std::vector<UserResourceOperation>& operations,
                                     const std::string& userId) const;

private:
    PlatformServices root_;
};

/// The player's resources as last synchronised, with the changes made since. Names of resources match whatever their
/// case, and the stored records carry theirs in lower case.
class UserResourcesServices : public std::enable_shared_from_this<UserResourcesServices> {
public:
    explicit UserResourcesServices(PlatformServices root) : backend_(std::move(root)) {}

    /// Emits the back-end's records, named as it spells them.
    Observable<std::vector<UserResource>> SyncUserResources(const std::string& userId);
    Observable<std::vector<UserResource>> OnResourcesSynced() const { return synced_; }
    Observable<Unit> SyncResourcesConfigurations();

    Observable<UserResource> GetResource(const std::string& resourceId);
    Observable<std::vector<UserResource>> GetResources();
    /// Here the name is matched as the back-end spells it.
    Observable<UserResourceConfiguration> GetResourceConfiguration(const std::string& resourceId);
    /// With what it must have refilled since the last synchronisation.
    Observable<UserResource> GetTimedResource(const std::string& resourceId);

    /// Changes the stored records at once, then tells the back-end in one request. An empty list emits nothing.
    Observable<Unit> ModifyResources(std::vector<UserResourceOperation> operations, const std::string& userId);
    Observable<Unit> ModifyResource(UserResourceOperation operation, const std::string& userId) {
        return ModifyResources({std::move(operation)}, userId);
    }

private:
    struct ResourceSnapshot {
        UserResource resource;
        DateTime takenAt;
    };

    UserResource& Stored(const std::string& resourceId);
    const UserResourceConfiguration& ConfigurationOf(const std::string& resourceId) const;
    const UserResourceConfiguration& RulesOf(const UserResource& stored, const UserResource& reported) const;
    void Store(const UserResource& reported);
    void Apply(const UserResourceOperation& operation);
    UserResource Estimate(const std::string& resourceId);

    BackendUserResourcesService backend_;
    std::vector<UserResource> resources_;
    std::map<std::string, UserResourceConfiguration> configurations_;
    std::map<std::string, ResourceSnapshot> snapshots_;
    Subject<std::vector<UserResource>> synced_;
};

}  // namespace velmora::backend
