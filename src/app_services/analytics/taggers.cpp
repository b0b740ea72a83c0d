/*
 * Turns the hub's calls into named messages, each sent through an AnalyticsClient made for the
 * tagger's id. An adapter first converts the values to the form its service takes, then hands the
 * result to Send. User updates go out as "set_user" with the id in front.
 */
#include "app_services/analytics/taggers.h"

#include <cmath>

#include "app_services/analytics/analytics_client.h"
#include "engine/core/text.h"

namespace velmora::app_services {
namespace {

// Converted from seconds on assignment, so count() gives 60000 and fits a property counted in
// milliseconds.
constexpr std::chrono::milliseconds MinTimeBetweenSessions = 60s;

void Send(const IAnalyticsTagger& tagger, std::string_view name, const Properties& properties) {
    AnalyticsClient{tagger.Id()}.Send(name, properties);
}

// Null becomes empty text and a string stays as it is. Integers, arrays and objects take the
// default branch.
Json AsText(const Json& value) {
    switch (value.GetKind()) {
        case Json::Kind::Null: return "";
        case Json::Kind::Bool: return value.AsBool() ? "True" : "False";
        case Json::Kind::Real: return fmt::to_string(value.AsReal());
        case Json::Kind::String: return value;
        default: return value.Dump();
    }
}

Json AsNumberOrText(const Json& value) { return value.IsNumber() ? value : AsText(value); }

Properties Converted(const Properties& properties, Json (*convert)(const Json&)) {
    Properties converted;
    for (const auto& [key, value] : properties) converted.Add(key, convert(value));
    return converted;
}

// The key is there even for a user without an id.
Properties IdOf(const UserInfo& user) { return {{"user_id", user.id ? Json(*user.id) : Json()}}; }

/// To five decimal places, with halves going to the even neighbour.
double Rounded(double amount) { return std::nearbyint(amount * 1e5) / 1e5; }

}  // namespace

AmplitudeTagger::AmplitudeTagger(const std::string& appId) {
    // A virtual call from a constructor reaches this class's own Id, so the session goes out under
    // "amplitude".
    Send(*this, "start_session", {{"app_id", appId}, {"min_ms_between_sessions", MinTimeBetweenSessions.count()}});
}

void AmplitudeTagger::TagEvent(const std::string& eventKey, const Properties& properties) {
    Send(*this, eventKey, properties);
}

void AmplitudeTagger::UpdateUserInfo(const UserInfo& user) {
    Send(*this, "set_user", IdOf(user).Merge(user.properties));
}

void AmplitudeTagger::RevenueTagEvent(const RevenueProperties& revenue) {
    // A rate of 0 means unknown, so the local price counts only with both a rate and a currency
    // code.
    const bool isConverted = revenue.conversionRate != 0 && !revenue.isoCurrencyCode.empty();
    const bool isSigned = !revenue.receipt.empty() && !revenue.receiptSignature.empty();

    // Rounding scales, rounds and scales back: 4.990001 becomes 499000.1, then 499000, then 4.99.
    Properties sent{
        {"product_id", revenue.productId}, {"quantity", revenue.quantity}, {"price", Rounded(revenue.price)}};
    // Either condition is enough. A converted purchase without a signature still sends both
    // receipt fields, with whatever they hold.
    if (isConverted || isSigned)
        sent = sent.Merge({{"receipt", revenue.receipt}, {"receipt_signature", revenue.receiptSignature}});
    if (isConverted) {
        // These two amounts go as text, while the price above stays a number.
        sent = sent.Merge({{"localized_price", AsText(Rounded(revenue.localizedPrice))},
                           {"iso_currency_code", revenue.isoCurrencyCode},
                           {"conversion_rate", AsText(Rounded(revenue.conversionRate))}});
    }
    Send(*this, "revenue", sent);
}

void AppsFlyerTagger::TagEvent(const std::string& eventKey, const Properties& properties) {
    Send(*this, eventKey, Converted(properties, AsText));
}

// Only the id is sent; the user's properties are left out.
void AppsFlyerTagger::UpdateUserInfo(const UserInfo& user) { Send(*this, "set_user", IdOf(user)); }

void AppsFlyerTagger::RevenueTagEvent(const RevenueProperties& revenue) {
    // Goes through this class's TagEvent, so the numbers end up as text. No rule is asked on this
    // path.
    TagEvent("af_purchase",
             {{"af_content_id", revenue.productId}, {"af_revenue", revenue.price}, {"af_quantity", revenue.quantity}});
}

void FirebaseTagger::TagEvent(const std::string& eventKey, const Properties& properties) {
    // Spaces and hyphens are taken out of the key, so "buy-item now" goes out as "buyitemnow".
    Send(*this, text::Replace(text::Replace(eventKey, " ", ""), "-", ""), Converted(properties, AsNumberOrText));
}

void FirebaseTagger::UpdateUserInfo(const UserInfo& user) {
    // Numbers become text here, unlike in events. The id is merged in unconverted.
    Send(*this, "set_user", IdOf(user).Merge(Converted(user.properties, AsText)));
}

}  // namespace velmora::app_services
