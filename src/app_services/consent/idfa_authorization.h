#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/time.h"
#include "engine/reactive/subject.h"

namespace velmora::app_services {

enum class IDFAStatus { Authorized, Denied, Restricted, NotDeterminated, Unknown, NotSupported };

struct IDFAAccessAuthorizationResponse {
    IDFAStatus status = IDFAStatus::NotSupported;
    /// Empty unless authorised.
    std::string advertisingIdentifier;

    bool HasAdvertisingIdentifier() const { return !advertisingIdentifier.empty(); }
    bool operator==(const IDFAAccessAuthorizationResponse&) const = default;
};

/// A platform's consent to tracking across apps.
class IRequestIDFAAuthorizationService {
public:
    virtual ~IRequestIDFAAuthorizationService() = default;

    virtual IDFAAccessAuthorizationResponse GetCurrentAuthorizationStatus() const = 0;
    /// Shows the platform's own prompt, if it has one.
    virtual Observable<IDFAAccessAuthorizationResponse> RequestAuthorization() = 0;
};

/// For a platform that asks for no consent, as ours.
class AndroidRequestIDFAAuthorizationService final : public IRequestIDFAAuthorizationService {
public:
    IDFAAccessAuthorizationResponse GetCurrentAuthorizationStatus() const override { return {}; }
    Observable<IDFAAccessAuthorizationResponse> RequestAuthorization() override {
        return rx::Return(GetCurrentAuthorizationStatus());
    }
};

/// Decides how often our own explanation may come before the platform's prompt.
class IPrePromptDisplayService {
public:
    virtual ~IPrePromptDisplayService() = default;

    /// A yes counts as a display.
    virtual bool ShouldShowPrePrompt() = 0;
};

/// At once, again after a day, then once a week. The count is kept in the preference store.
class DefaultPrePromptDisplayService final : public IPrePromptDisplayService {
public:
    bool ShouldShowPrePrompt() override;
};

/// The stored advertising identifier.
struct AdvertisingIdRepository {
    static std::string Get();
    static void Put(std::string_view identifier);
};

/// The consent to tracking, for the whole run.
class IDFAAuthorization {
public:
    static IDFAAuthorization& Instance();

    explicit IDFAAuthorization(std::shared_ptr<IRequestIDFAAuthorizationService> service)
        : service_(std::move(service)) {}

    IDFAStatus GetAuthorizationStatus() const { return service_->GetCurrentAuthorizationStatus().status; }
    std::string AdvertisingId() const { return service_->GetCurrentAuthorizationStatus().advertisingIdentifier; }

    void RequestIDFAAuthorizationAccess();
    Observable<IDFAAccessAuthorizationResponse> OnAccessAuthorizationResponse() const { return responses_; }
    /// Requests access when subscribed and gives the responses from then on, also one that comes at once.
    Observable<IDFAAccessAuthorizationResponse> RequestAndListen();

    bool CanShowPrePrompt();
    void SetCustomPrePromptDisplayService(std::shared_ptr<IPrePromptDisplayService> service) {
        prePrompt_ = std::move(service);
    }

    void EnablePromptSinceIOS14() { ios14NativePromptEnabled_ = true; }
    bool IsPromptEnabledSinceIOS14() const { return ios14NativePromptEnabled_; }

private:
    std::shared_ptr<IRequestIDFAAuthorizationService> service_;
    std::shared_ptr<IPrePromptDisplayService> prePrompt_ = std::make_shared<DefaultPrePromptDisplayService>();
    Subject<IDFAAccessAuthorizationResponse> responses_;
    bool ios14NativePromptEnabled_ = false;
    CompositeDisposable requests_;
};

}  // namespace velmora::app_services
