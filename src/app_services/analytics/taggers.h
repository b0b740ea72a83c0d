#pragma once

#include "app_services/analytics/event_tagger_hub.h"

// The adapters to the three analytics services, each with the conversions that its service needs.
namespace velmora::app_services {

/// Product analytics: events, revenue and the user, with values as they are.
class AmplitudeTagger final : public IAnalyticsTagger {
public:
    /// Starts a session.
    explicit AmplitudeTagger(const std::string& appId);

    std::string_view Id() const override { return "amplitude"; }
    void TagEvent(const std::string& eventKey, const Properties& properties) override;
    void UpdateUserInfo(const UserInfo& user) override;
    void RevenueTagEvent(const RevenueProperties& revenue) override;
};

/// Install attribution: events, revenue and the user's id, with every value as text.
class AppsFlyerTagger final : public IAnalyticsTagger {
public:
    std::string_view Id() const override { return "appsflyer"; }
    void TagEvent(const std::string& eventKey, const Properties& properties) override;
    void UpdateUserInfo(const UserInfo& user) override;
    void RevenueTagEvent(const RevenueProperties& revenue) override;
};

/// App analytics: events and the user, with values as numbers or text. It takes no revenue.
class FirebaseTagger final : public IAnalyticsTagger {
public:
    std::string_view Id() const override { return "firebase"; }
    void TagEvent(const std::string& eventKey, const Properties& properties) override;
    void UpdateUserInfo(const UserInfo& user) override;
};

}  // namespace velmora::app_services
