/*
 * Holds the consent state for the run and decides when the game's own explanation is due. Answers
 * of the platform service pass through the one subject responses_, so its listeners hear an answer
 * whoever asked for it. The display count and the time of the last display are kept in the
 * preferences as JSON, and LoadDisplayProperties and RecordDisplay must agree on its field names
 * and date format.
 */
#include "app_services/consent/idfa_authorization.h"

#include <fmt/chrono.h>

#include <cstdio>

#include "engine/device/preferences.h"

namespace velmora::app_services {
namespace {

namespace chrono = std::chrono;

constexpr auto DisplayPropertiesKey = "Velmora.IDFA.PrePromptDisplayProperties";
constexpr auto AdvertisingIdKey = "Velmora.IDFA.AdvertisignId";

struct PrePromptDisplayProperties {
    std::int64_t timeShown = 0;
    /// On the player's wall clock.
    DateTime lastDateTimeShown;
};

/// What cannot be read counts as never shown.
PrePromptDisplayProperties LoadDisplayProperties() {
    const Json stored = Json::TryParse(Preferences::GetString(DisplayPropertiesKey)).value_or(Json());
    const Json* count = stored.Find("timeShown");
    const Json* date = stored.Find("lastSeenDate");
    if (!count || !count->Is(Json::Kind::Integer) || !date || !date->Is(Json::Kind::String)) return {};

    int year, month, day, hour, minute, second;
    // Only the wall-clock part is read. The offset that RecordDisplay appends is ignored, since
    // the result is compared with local time as well.
    if (std::sscanf(date->AsString().c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute,
                    &second) != 6)
        return {};
    const chrono::sys_days midnight = chrono::year(year) / month / day;
    return {count->AsInteger(), midnight + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second)};
}

void RecordDisplay(std::int64_t timeShown) {
    const DateTime now = Calendar::LocalNow();
    // The two clocks are read a moment apart, so an offset of two hours may come out just under
    // 120 minutes; rounding restores it.
    const auto offset = chrono::round<chrono::minutes>(now - Calendar::UtcNow());
    // The value already holds local time, and gmtime formats it without shifting it again.
    const std::string date = fmt::format("{:%FT%T}{}{:%R}", fmt::gmtime(chrono::system_clock::to_time_t(now)),
                                         offset.count() < 0 ? '-' : '+', chrono::abs(offset));
    Preferences::SetString(DisplayPropertiesKey,
                           Json(Json::Object{{"timeShown", timeShown}, {"lastSeenDate", date}}).Dump());
}

}  // namespace

bool DefaultPrePromptDisplayService::ShouldShowPrePrompt() {
    const auto [timeShown, lastShown] = LoadDisplayProperties();
    // With one display recorded the wait is 1 day, with two or more it is 7. A count of zero is
    // due at once, a negative one never.
    const chrono::days pause(timeShown == 1 ? 1 : 7);
    const bool isDue = timeShown == 0 || (timeShown > 0 && Calendar::LocalNow() - lastShown >= pause);
    if (isDue) RecordDisplay(timeShown + 1);
    return isDue;
}

std::string AdvertisingIdRepository::Get() { return Preferences::GetString(AdvertisingIdKey); }

void AdvertisingIdRepository::Put(std::string_view identifier) { Preferences::SetString(AdvertisingIdKey, identifier); }

IDFAAuthorization& IDFAAuthorization::Instance() {
    static IDFAAuthorization instance(std::make_shared<AndroidRequestIDFAAuthorizationService>());
    return instance;
}

void IDFAAuthorization::RequestIDFAAuthorizationAccess() {
    // Only values are passed on, so the end of one request does not complete responses_ for the
    // later ones.
    service_->RequestAuthorization().Subscribe(requests_,
                                               [this](const auto& response) { responses_.OnNext(response); });
}

Observable<IDFAAccessAuthorizationResponse> IDFAAuthorization::RequestAndListen() {
    const auto request = rx::Call([this] { RequestIDFAAuthorizationAccess(); });
    // The subject is subscribed to before the request runs; the other way round, an answer given
    // during the request would be lost.
    return responses_.Merge(request.IgnoreValues<IDFAAccessAuthorizationResponse>());
}

bool IDFAAuthorization::CanShowPrePrompt() {
    const IDFAStatus status = GetAuthorizationStatus();
    if (status == IDFAStatus::Authorized || !prePrompt_->ShouldShowPrePrompt()) return false;
    return status == IDFAStatus::NotDeterminated || status == IDFAStatus::Unknown;
}

}  // namespace velmora::app_services
