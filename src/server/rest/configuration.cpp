#include "engine/core/text.h"
#include "server/rest/router.h"
#include "server/rest/routes.h"
#include "server/served_content.h"

namespace velmora::server {
namespace {

Response RemoteValues(const ServedContent& content, const Request& request) {
    const auto body = request.Body();
    for (const char* name : {"version", "platform", "country", "tag"}) body.Text(name, {0, 64});

    // The caller chose the origin, so it goes into the text as JSON would escape it.
    const auto quoted = Json(request.origin).Dump();
    return {.body = text::Replace(content.remoteValues, "{server}", quoted.substr(1, quoted.size() - 2))};
}

Response Picture(const ServedContent& content, const Request& request) {
    const auto picture = content.pictures.find(request.pathParameters.at("name"));
    if (picture == content.pictures.end()) throw Refusal(Status::NotFound, "There is no such picture");
    return {.body = picture->second, .contentType = "image/png"};
}

Response Locate(const ServedContent& content, const Request& request) {
    return Response::Of(Json::Object{{"ip", request.remoteAddress},
                                     {"country_code", content.audience.countryCode},
                                     {"country_name", content.audience.countryName}});
}

/// The segment follows from the account id, so a player stays in it without a record.
Response Enrol(const ServedContent& content, const Request& request) {
    RequireOwnAccount(request.account, request.Body().Text("user_id"));

    const auto& audience = content.audience;
    Json tag;
    if (!audience.segments.empty()) {
        const auto draw = std::hash<std::string>{}(audience.campaignId + request.account);
        tag = fmt::format("ab-{}-{}", audience.campaignId, audience.segments[draw % audience.segments.size()]);
    }
    return Response::Of(Json::Object{{"tag", tag}});
}

}  // namespace

void AddConfigurationRoutes(Router& router, const ServedContent& content) {
    const auto add = [&](const char* method, const char* path, Access access, auto handler) {
        router.Add(method, path, access, std::bind_front(handler, std::cref(content)));
    };
    add("POST", "/games/:gameId/users/:userId/parameters-value", Access::Player, RemoteValues);
    add("GET", "/pictures/:name", Access::Anyone, Picture);
    add("GET", "/geoip/json/", Access::Anyone, Locate);
    add("POST", "/ab-tester/:gameId/postulate_user", Access::Player, Enrol);
}

}  // namespace velmora::server
