/*
 * Reads an answer's body as typed JSON and builds errors whose messages mask the body while their
 * fields keep it whole.
 */
#include "backend/web/web_response.h"

#include "backend/web/request_log.h"

namespace velmora::backend {
namespace {

template <class View>
std::optional<View> ParseAs(Json::Kind kind, const std::string& body) {
    const auto root = Json::Parse(body);
    // A body of `[]` asked for as an Object gives nullopt, not an exception.
    return root.Is(kind) ? std::optional(View::CreateFrom(root)) : std::nullopt;
}

}  // namespace

std::optional<JsonObject> HttpWebResponse::BodyAsJsonObject() const {
    return ParseAs<JsonObject>(Json::Kind::Object, body);
}

std::optional<JsonArray<JsonObject>> HttpWebResponse::BodyAsJsonArray() const {
    return ParseAs<JsonArray<JsonObject>>(Json::Kind::Array, body);
}

// The base is initialised before `response`, so the message reads `answer` before it is moved
// from.
HttpWebResponseError::HttpWebResponseError(HttpWebResponse answer, std::string_view url)
    : Exception("Velmora.Web.Client.Error.HttpWebResponseError",
                fmt::format("The request to {} failed with the following error: {} {} :{}", url, answer.statusCode,
                            StatusName(answer.statusCode), MaskedBody(answer.body))),
      response(std::move(answer)) {}

// Masking and the move both take the parameter `body`, which hides the member.
PlainHttpError::PlainHttpError(std::string body) : Exception(MaskedBody(body)), body(std::move(body)) {}

}  // namespace velmora::backend
