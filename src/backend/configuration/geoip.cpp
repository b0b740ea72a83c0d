/*
 * Asks the back-end where the device is and keeps the last good answer.
 */
#include "backend/configuration/geoip.h"

namespace velmora::backend {

Observable<GeoipInformation> GeoipService::SynchronizeGeoipInformation() {
    return root_.Request(HttpMethod::Get, "/geoip/json/")
        .Send()
        .Catch([] { return rx::Throw<HttpWebResponse>(CannotSynchronizeGeoipException()); })
        .Select([](const HttpWebResponse& answer) { return JsonObject::FromJson<GeoipInformation>(answer.body); })
        .Do([self = shared_from_this()](const GeoipInformation& information) { self->last_ = information; });
}

}  // namespace velmora::backend
