#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

// Components that show or hide objects with a feature. Each decides once, when the start-up has finished.
namespace velmora::app_services {

struct ExpectedFeatureEnabled {
    std::string featureId;
    bool expectedValue = true;
};

/// The listed objects are active exactly when the toggle is as expected.
class FeatureToggleFixtureGroupEnabler : public Component {
public:
    explicit FeatureToggleFixtureGroupEnabler(std::string featureId = {}, bool expectedEnabled = true)
        : featureId(std::move(featureId)), expectedEnabled(expectedEnabled) {}

    std::string featureId;
    bool expectedEnabled;
    std::vector<Ref<Object>> toEnable;

protected:
    void OnCreated() override;
};

/// Its own object is active exactly when the toggle is as expected.
class FeatureToggleFixtureEnabler final : public FeatureToggleFixtureGroupEnabler {
public:
    using FeatureToggleFixtureGroupEnabler::FeatureToggleFixtureGroupEnabler;

private:
    void OnCreated() override;
};

/// Its own object is active exactly when all the toggles are as expected.
class FeatureTogglesFixtureEnabler final : public Component {
public:
    explicit FeatureTogglesFixtureEnabler(std::vector<ExpectedFeatureEnabled> expectedFeatures = {})
        : expectedFeatures(std::move(expectedFeatures)) {}

    std::vector<ExpectedFeatureEnabled> expectedFeatures;

private:
    void OnCreated() override;
};

}  // namespace velmora::app_services
