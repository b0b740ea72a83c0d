/*
 * Keeps one shared flag that makes a denied passenger stubborn, with separate small services to
 * raise, read and lower it.
 */
#include "foundation/locator/provider.h"
#include "passengers/api/passenger_events.h"

namespace velmora::passengers {
namespace {

// All three services must come through this key to reach the same flag. The reference relies on
// the locator keeping the bool alive, since the returned pointer is gone after this statement.
bool& IsStubbornForced() { return *Provider::Service<bool>("PassengerProvider.IForceStubbornRepository"); }

struct ForceStubborn final : IForceStubborn {
    void Execute() override { IsStubbornForced() = true; }
};

struct ShouldForceStubborn final : IShouldForceStubborn {
    // Reading leaves the flag raised, so whoever acts on it has to call ConsumeForceStubborn as
    // well.
    bool Execute() const override { return IsStubbornForced(); }
};

struct ConsumeForceStubborn final : IConsumeForceStubborn {
    void Execute() override { IsStubbornForced() = false; }
};

}  // namespace

std::shared_ptr<IForceStubborn> PassengerProvider::ForceStubborn() {
    return Provider::Service<IForceStubborn, passengers::ForceStubborn>("PassengerProvider.IForceStubborn");
}

std::shared_ptr<IShouldForceStubborn> PassengerProvider::ShouldForceStubborn() {
    return Provider::Service<IShouldForceStubborn, passengers::ShouldForceStubborn>(
        "PassengerProvider.IShouldForceStubborn");
}

std::shared_ptr<IConsumeForceStubborn> PassengerProvider::ConsumeForceStubborn() {
    return Provider::Service<IConsumeForceStubborn, passengers::ConsumeForceStubborn>(
        "PassengerProvider.IConsumeForceStubborn");
}

}  // namespace velmora::passengers
