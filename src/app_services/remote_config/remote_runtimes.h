#pragma once

#include "backend/configuration/ab_tester.h"
#include "foundation/runtime/runtime.h"

// The steps of the start-up that ask the back-end what is in store for this player. No failure stops the start-up.
namespace velmora::app_services {

/// Fetches the remote values. Without an answer those of the last run stay in force.
class RemoteConfigurationsRuntime final : public foundation::VRRuntimeBehaviour {
public:
    Observable<Unit> Initialize() override;
};

/// Enrols the player in an A/B test. It comes after the login.
class ABTesterRuntime final : public foundation::VRRuntimeBehaviour {
public:
    Observable<Unit> Initialize() override;
};

struct ABTesterProvider {
    static std::shared_ptr<backend::AbTesterService> AbTesterService();
    static Observable<std::optional<backend::Campaign>> GetCampaign() { return AbTesterService()->GetCampaign(); }
};

}  // namespace velmora::app_services
