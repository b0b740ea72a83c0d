#pragma once

#include <optional>

#include "app_services/analytics/tag_rules.h"
#include "app_services/api/event_tagger.h"
#include "engine/scene/ref.h"
#include "foundation/dispatch/main_thread_dispatcher.h"

namespace velmora::app_services {

/// The player as the analytics services know them.
struct UserInfo {
    std::optional<std::string> id;
    Properties properties;
};

/// The standard names of user properties.
struct UserPropertyKeys {
    static constexpr auto Username = "username", Age = "age", Gender = "gender", Email = "email";
    static constexpr auto IsSocial = "is_social", IsBuyer = "is_buyer", IsPro = "is_pro";
    static constexpr auto JoinDate = "join_date", DaysSinceJoin = "days_since_join";
    static constexpr auto DaysSinceInstall = "days_since_install", DaysSinceLastInstall = "days_since_last_install";
    static constexpr auto RegistrationType = "registration_type", AppsFlyerMediaSource = "appsflyer_media_source";
    static constexpr auto AbTestGroup = "ab_test_group", IdfaStatus = "idfa_status", Tags = "tags",
                          Mod1000 = "mod_1000";
    static constexpr auto CoinsBalance = "coins_balance", LivesBalance = "lives_balance", GemsBalance = "gems_balance";
    static constexpr auto TutorialFinished = "tutorial_finished", Level = "level", FriendsQuantity = "friends_qty";
    static constexpr auto LanguageDevice = "language_device", LanguageApp = "language_app", Environment = "environment";
};

/// The adapter to one analytics service.
class IAnalyticsTagger {
public:
    virtual ~IAnalyticsTagger() = default;

    /// What its rules are kept under.
    virtual std::string_view Id() const = 0;
    virtual void TagEvent(const std::string& eventKey, const Properties& properties) = 0;
    /// Always the whole user.
    virtual void UpdateUserInfo(const UserInfo& user) = 0;
    /// Not every service takes revenue.
    virtual void RevenueTagEvent(const RevenueProperties&) {}
};

using Taggers = std::vector<std::shared_ptr<IAnalyticsTagger>>;

/// Hears of each event after the taggers have had it.
class ITagEventPlugin {
public:
    virtual ~ITagEventPlugin() = default;

    virtual void OnTagEvent(const std::optional<std::string>& userId, const std::string& eventKey,
                            const Properties& properties, const Taggers& taggers) = 0;
    virtual void OnTagRevenue(const std::optional<std::string>& userId, const RevenueProperties& revenue,
                              const Taggers& taggers) = 0;
};

/// Hands every event to the taggers whose rules accept it, and keeps the user that they mirror. What touches the
/// user or an event may be called from any thread: it is queued, and runs on the main one in order.
class EventTagger final : public IEventTagger, public std::enable_shared_from_this<EventTagger> {
public:
    /// Gives the properties that an event goes on with.
    using EventProcessor = std::function<Properties(const std::string& eventKey, const Properties&)>;

    static std::shared_ptr<EventTagger> With(Taggers taggers);
    EventTagger(Taggers taggers, Ref<foundation::IThreadDispatcher> dispatcher)
        : taggers_(std::move(taggers)), dispatcher_(std::move(dispatcher)) {}

    RuleSet rules;

    void RegisterTagger(std::shared_ptr<IAnalyticsTagger> tagger) { taggers_.push_back(std::move(tagger)); }
    bool HasTagger(const std::shared_ptr<IAnalyticsTagger>& tagger) const;
    void AddTagEventPlugin(std::shared_ptr<ITagEventPlugin> plugin) { plugins_.push_back(std::move(plugin)); }
    void AddEventProcessorPlugin(EventProcessor processor) { processors_.push_back(std::move(processor)); }

    const std::optional<std::string>& UserId() const { return user_.id; }
    void SetUserId(std::string id) override;
    void SetUserProperty(std::string key, Json value) override { SetUserProperties({{key, value}}); }
    void SetUserProperties(Properties properties);
    void CleanUserProperty(std::string key);
    void CleanUserProperties();
    void CleanUser();

    void TagEvent(std::string eventKey, Properties properties = {});
    void TagEvent(EventCategory category, std::string_view eventName, const Properties& properties = {}) override;
    void TagRevenueEvent(const RevenueProperties& revenue) override;

private:
    /// The hub lives until the action has run.
    void Enqueue(std::function<void()> action);
    void ChangeUser(std::function<void(UserInfo&)> change);

    Taggers taggers_;
    Ref<foundation::IThreadDispatcher> dispatcher_;
    std::vector<std::shared_ptr<ITagEventPlugin>> plugins_;
    std::vector<EventProcessor> processors_;
    UserInfo user_;
};

}  // namespace velmora::app_services
