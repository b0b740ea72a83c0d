/*
 * Holds the location record and the service that fetches it. A sync turns the JSON answer into a
 * GeoipInformation through Members, emits it and stores it for later reads that need no request.
 * The service must be owned by a shared_ptr, because a running sync holds on to it.
 */
#pragma once

#include "backend/platform/platform_services.h"

namespace velmora::backend {

using CannotSynchronizeGeoipException = NamedException<"Velmora.Platform.Geoip.CannotSynchronizeGeoipException">;

/// Where the back-end takes this device to be. What it did not say is empty.
struct GeoipInformation {
    std::string ip;
    std::string countryCode;
    std::string countryName;
    std::string regionCode;
    std::string regionName;
    std::string city;
    std::string zipCode;
    std::string timeZone;
    std::string latitude;
    std::string longitude;
    std::string metroCode;

    // ConvertJson ignores case but not underscores, so these names must keep theirs. A null is
    // read as an empty text, and a numeric latitude as its digits.
    void Members(auto&& member) {
        member("ip", ip);
        member("country_code", countryCode);
        member("country_name", countryName);
        member("region_code", regionCode);
        member("region_name", regionName);
        member("city", city);
        member("zip_code", zipCode);
        member("time_zone", timeZone);
        member("latitude", latitude);
        member("longitude", longitude);
        member("metro_code", metroCode);
    }
};

class GeoipService : public std::enable_shared_from_this<GeoipService> {
public:
    explicit GeoipService(PlatformServices root) : root_(std::move(root)) {}

    /// Any failure of the request comes as CannotSynchronizeGeoipException.
    Observable<GeoipInformation> SynchronizeGeoipInformation();
    /// The last answer.
    const std::optional<GeoipInformation>& GetGeoipInformation() const { return last_; }

private:
    PlatformServices root_;
    // Unset until a sync succeeds; a later failure keeps the earlier answer.
    std::optional<GeoipInformation> last_;
};

}  // namespace velmora::backend
