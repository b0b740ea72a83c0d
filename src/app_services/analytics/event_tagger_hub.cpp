/*
 * Spreads events, revenue and changes of the user to the taggers and plugins. The public calls
 * only queue their work on the main thread's dispatcher; the user is changed and the taggers are
 * called when that work runs. Plugins get their turn in a further queued action, after the
 * taggers.
 */
#include "app_services/analytics/event_tagger_hub.h"

#include <algorithm>

namespace velmora::app_services {

std::shared_ptr<EventTagger> EventTagger::With(Taggers taggers) {
    return std::make_shared<EventTagger>(std::move(taggers), foundation::NimbelMainThreadDispatcher::Instance());
}

bool EventTagger::HasTagger(const std::shared_ptr<IAnalyticsTagger>& tagger) const {
    return std::ranges::count(taggers_, tagger) > 0;
}

// The queued action shares ownership of the hub, which is why the actions can capture a plain
// this. The hub must therefore be owned by a shared pointer, as With makes it.
void EventTagger::Enqueue(std::function<void()> action) {
    // Components still tag while the game shuts down, when there is no frame left to send in.
    if (dispatcher_) dispatcher_->Enqueue([self = shared_from_this(), action = std::move(action)] { action(); });
}

void EventTagger::ChangeUser(std::function<void(UserInfo&)> change) {
    Enqueue([this, change = std::move(change)] {
        change(user_);
        for (const auto& tagger : taggers_) tagger->UpdateUserInfo(user_);
    });
}

void EventTagger::SetUserId(std::string id) {
    ChangeUser([id](UserInfo& user) { user.id = id; });
}

void EventTagger::SetUserProperties(Properties properties) {
    ChangeUser([properties](UserInfo& user) { user.properties = user.properties.Merge(properties); });
}

void EventTagger::CleanUserProperty(std::string key) {
    ChangeUser([key](UserInfo& user) { user.properties.Remove(key); });
}

void EventTagger::CleanUserProperties() {
    ChangeUser([](UserInfo& user) { user.properties = {}; });
}

void EventTagger::CleanUser() {
    ChangeUser([](UserInfo& user) { user = {}; });
}

void EventTagger::TagEvent(EventCategory category, std::string_view eventName, const Properties& properties) {
    TagEvent(fmt::format("{}_{}", category.prefix, eventName), properties);
}

void EventTagger::TagEvent(std::string key, Properties properties) {
    Enqueue([this, key, properties]() mutable {
        // Each processor gets the properties that the one before returned. The rules then decide
        // for each tagger, while plugins get every event.
        for (const EventProcessor& process : processors_) properties = process(key, properties);
        for (const auto& tagger : taggers_)
            if (rules.ShouldTag(tagger->Id(), key)) tagger->TagEvent(key, properties);
        Enqueue([this, key, properties] {
            for (const auto& plugin : plugins_) plugin->OnTagEvent(user_.id, key, properties, taggers_);
        });
    });
}

// Revenue passes neither the processors nor the rules.
void EventTagger::TagRevenueEvent(const RevenueProperties& revenue) {
    Enqueue([this, revenue] {
        for (const auto& tagger : taggers_) tagger->RevenueTagEvent(revenue);
        Enqueue([this, revenue] {
            for (const auto& plugin : plugins_) plugin->OnTagRevenue(user_.id, revenue, taggers_);
        });
    });
}

}  // namespace velmora::app_services
