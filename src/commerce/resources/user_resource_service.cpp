/*
 * Holds the player's resource amounts in memory and passes changes on to the backend. A change
 * takes effect locally at once and is sent afterwards, so play does not wait for an answer. A
 * synchronisation replaces the whole local map with the server's list and then tells the
 * listeners. The start-up behaviour runs the first one and lets the game go on if it fails.
 */
#include <map>

#include "app_services/api/analytics.h"
#include "backend/platform/platform_services_provider.h"
#include "backend/resources/user_resources.h"
#include "commerce/api/user_resources.h"
#include "commerce/resources/user_resource_runtime.h"
#include "foundation/locator/provider.h"

namespace velmora::commerce {
namespace {

using backend::PlatformServicesProvider;

/// The amounts of the last synchronisation, with the changes made since. What is not listed counts as 0.
struct LocalUserResourceRepository {
    std::map<std::string, std::int64_t> amounts;

    static LocalUserResourceRepository& Shared() { return *Provider::Service<LocalUserResourceRepository>(); }
};

class UserResourceService final : public IUserResourceService {
public:
    int TryIncrementBy(const std::string& resourceId, int amount, const std::string& source) override {
        if (resourceId == UserResourceConstants::Coins) {
            // Only the room left under the limit is granted: if the limit were 100, a player with
            // 90 who earns 25 would get 10. At or above the limit the room is zero or negative, so
            // the call returns 0 and neither raises an event nor sends a request.
            amount = std::min(amount, UserResourceConstants::CoinsSoftLimit - GetCurrentAmount(resourceId));
        }
        if (amount <= 0) return 0;
        IncrementBy(resourceId, amount, source);
        return amount;
    }

    void IncrementBy(const std::string& resourceId, int amount, const std::string& source) override {
        // Applies no limit; callers who want one use TryIncrementBy. The amount must change before
        // the event goes out, because a counter reads it back while handling that event.
        LocalUserResourceRepository::Shared().amounts[resourceId] += amount;
        UserResourcesProvider::OnUserResourceIncreaseEvent().OnNext({resourceId, amount, source});
        Send({{resourceId, amount}, "increment"});
    }

    int GetCurrentAmount(const std::string& resourceId) const override {
        // Looking up an unknown resource adds it to the map with 0, even in this const method.
        // Amounts are kept in 64 bits but handed out as int.
        return int(LocalUserResourceRepository::Shared().amounts[resourceId]);
    }

    void DecrementBy(const std::string& resourceId, int amount) override {
        auto& held = LocalUserResourceRepository::Shared().amounts[resourceId];
        // The local amount stops at zero: with 30 held, taking 50 leaves 0.
        held = std::max<std::int64_t>(0, held - amount);
        Send({{resourceId, amount}, "decrement"});
    }

private:
    /// A failure must not interrupt play: the next synchronisation sets the amount right.
    void Send(backend::UserResourceOperation operation) {
        // The operation is captured by value, since the answer can arrive after Send has returned.
        rx::Defer([operation] { return Request(operation); })
            .Subscribe(
                requests_, [] {},
                [operation](const Error& error) {
                    // The error's own text would open the no-internet popup.
                    const auto* refusal = error.As<backend::HttpWebResponseError>();
                    // An error that is not an HTTP response has no status code and is logged as
                    // "no answer".
                    Log::Warning("The {} of {} was not stored ({})", operation.action, operation.userResource.name,
                                 refusal ? std::to_string(refusal->response.statusCode) : "no answer");
                });
    }

    // Tries the platform's service first and turns to the backend directly only when the resource
    // is not found. Other errors pass through to Send, which logs them.
    static Observable<Unit> Request(const backend::UserResourceOperation& operation) {
        const auto userId = PlatformServicesProvider::GetUserId()->Execute();
        // After a failed start-up the client has no record to change, but the server still has its own.
        return PlatformServicesProvider::UserResources()
            ->ModifyResource(operation, userId)
            .CatchOnly<backend::UserResourceNotFoundException>([=] {
                return backend::BackendUserResourcesService(*PlatformServicesProvider::GetPlatformServices())
                    .UpdateResource(operation, userId);
            });
    }

    CompositeDisposable requests_;
};

struct SynchronizeUserResources final : ISynchronizeUserResources {
    Observable<Unit> Execute() override {
        return PlatformServicesProvider::UserResources()
            ->SyncUserResources(PlatformServicesProvider::GetUserId()->Execute())
            .Do(Store)
            .AsUnit();
    }

    static void Store(const std::vector<backend::UserResource>& resources) {
        std::map<std::string, std::int64_t> amounts;
        // If a name occurs twice, emplace keeps the first amount.
        for (const auto& resource : resources) amounts.emplace(resource.name, resource.amount);
        // The map is replaced, not merged, so a resource absent from the answer counts as 0 from
        // now on. This must come before the event, whose listeners read the amounts again.
        LocalUserResourceRepository::Shared().amounts = amounts;
        UserResourcesProvider::OnSynchronizedResourcesEvent().OnNext();

        // The analytics property is left as it was when the answer lists no coins or a negative
        // amount.
        if (const auto coins = amounts.find(UserResourceConstants::Coins);
            coins != amounts.end() && coins->second >= 0) {
            app_services::AmplitudeProvider::GetAmplitudeService()->SetUserProperty("coins_balance", coins->second);
        }
    }
};

}  // namespace

Observable<Unit> UserResourceRuntime::Initialize() {
    const auto synchronize = [] {
        Log::Info("[UserResourceRuntime] Initialize UserResourceRuntime");
        return UserResourcesProvider::GetSynchronizeUserResources()->Execute();
    };
    // The order matters: Do stands before Catch, so a failed synchronisation skips the initialised
    // event, while Catch still emits a value that lets start-up continue.
    return rx::Defer(synchronize)
        .Do([] { UserResourcesProvider::OnResourcesInitialized().OnNext(); })
        .Catch([](const Error& error) {
            Log::Error("UserResourceRuntime sync resources failed with error: {}", error.Message());
            return rx::Return();
        });
}

std::shared_ptr<IUserResourceService> UserResourcesProvider::GetUserResourceService() {
    return Provider::Service<IUserResourceService, UserResourceService>();
}

std::shared_ptr<ISynchronizeUserResources> UserResourcesProvider::GetSynchronizeUserResources() {
    return Provider::Service<ISynchronizeUserResources, SynchronizeUserResources>();
}

}  // namespace velmora::commerce
