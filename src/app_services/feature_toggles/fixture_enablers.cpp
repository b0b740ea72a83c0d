/*
 * Switches objects on or off by feature toggles. OnCreated only subscribes to WhenReady; the
 * toggles are read in the callback, and the objects are not touched before that.
 */
#include "app_services/feature_toggles/fixture_enablers.h"

#include <algorithm>

#include "app_services/api/feature_toggles.h"
#include "foundation/runtime/runtime.h"

namespace velmora::app_services {

using foundation::VRRuntimeProvider;

void FeatureToggleFixtureGroupEnabler::OnCreated() {
    VRRuntimeProvider::WhenReady().Subscribe(*this, [this] {
        const bool enabled = IsFeatureEnabled(featureId);
        // A toggle that is off can match too: enabled false with expectedEnabled false makes the
        // objects active.
        const bool active = enabled == expectedEnabled;
        for (const Ref<Object>& object : toEnable) {
            Log::Info("Fixture: {} should be enabled as {} because the feature is set as {}", object->Name(),
                      active ? "True" : "False", enabled ? "True" : "False");
            object->SetActive(active);
        }
    });
}

void FeatureToggleFixtureEnabler::OnCreated() {
    // Replaces any list set before. It precedes the base call so that the list is complete
    // whenever the callback runs.
    toEnable = {GetObject()};
    FeatureToggleFixtureGroupEnabler::OnCreated();
}

void FeatureTogglesFixtureEnabler::OnCreated() {
    VRRuntimeProvider::WhenReady().Subscribe(*this, [this] {
        // With no expected features all_of is true, so the object becomes active.
        GetObject().SetActive(std::ranges::all_of(expectedFeatures, [](const ExpectedFeatureEnabled& expected) {
            return IsFeatureEnabled(expected.featureId) == expected.expectedValue;
        }));
    });
}

}  // namespace velmora::app_services
