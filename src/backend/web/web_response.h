#pragma once

#include "backend/json/json_object.h"
#include "backend/web/http_status.h"
#include "engine/reactive/observable.h"

namespace velmora::backend {

/// Names and values in the order they were first set.
using NamedTexts = std::vector<std::pair<std::string, std::string>>;

struct HttpWebResponse {
    int statusCode = 0;
    std::string body;                    ///< Empty when raw data was asked for.
    std::optional<std::string> rawData;  ///< Only when asked for, like the headers.
    std::optional<NamedTexts> headers;

    bool StatusCodeIs(HttpStatusCode status) const { return StatusIs(statusCode, status); }

    /// Absent when the root is of another kind. A body that is no JSON throws.
    std::optional<JsonObject> BodyAsJsonObject() const;
    std::optional<JsonArray<JsonObject>> BodyAsJsonArray() const;
};

/// The answer had a status of 400 or more.
class HttpWebResponseError final : public Exception {
public:
    explicit HttpWebResponseError(HttpWebResponse response, std::string_view url = "<Unknown URL>");

    bool StatusCodeIs(HttpStatusCode status) const { return response.StatusCodeIs(status); }

    HttpWebResponse response;
};

/// A refusal handed on as a plain error that says only what the answer's body says. Its message masks the body as the
/// request log does, since messages reach the log and analytics; `body` keeps it whole for a caller that reads it.
class PlainHttpError final : public Exception {
public:
    explicit PlainHttpError(std::string body);

    std::string body;
};

/// The server did not answer, though the device is on a network.
class NetworkException final : public Exception {
public:
    explicit NetworkException(const std::string& description, const std::string& url = "")
        : Exception("Velmora.Web.Client.Error.NetworkException",
                    "Error: " + description + (url.empty() ? "" : ", URL: " + url)) {}
};

class NetworkNotReachable final : public Exception {
public:
    NetworkNotReachable()
        : Exception("Velmora.Web.Client.Error.NetworkNotReachable",
                    "Network unreachable, check the internet connection.") {}
};

/// Goes on with the handler's stream when the stream fails with this status, or one of this class.
template <class T, class Handler>
Observable<T> CatchHttpError(const Observable<T>& stream, HttpStatusCode status, Handler handler) {
    return stream.Catch([=](const Error& error) -> Observable<T> {
        const auto* refusal = error.As<HttpWebResponseError>();
        return refusal && refusal->StatusCodeIs(status) ? stream::Call(handler, *refusal) : rx::Throw<T>(error);
    });
}

/// One row of ThrowOn: a status, and the error that stands for it or a function that makes one.
struct StatusError {
    StatusError(HttpStatusCode status, Error error) : status(status), make([error](const auto&) { return error; }) {}
    StatusError(HttpStatusCode status, std::invocable<const HttpWebResponseError&> auto make)
        : status(status), make(make) {}

    HttpStatusCode status;
    std::function<Error(const HttpWebResponseError&)> make;
};

/// Fails with the first matching row's error in place of the HTTP error:
/// `ThrowOn(request.Send(), {{HttpStatusCode::Gone, InvalidUserException(id)}})`.
template <class T>
Observable<T> ThrowOn(Observable<T> stream, const std::vector<StatusError>& rows) {
    for (const StatusError& row : rows) {
        stream = CatchHttpError(stream, row.status,
                                [row](const HttpWebResponseError& refusal) { return rx::Throw<T>(row.make(refusal)); });
    }
    return stream;
}

/// Reads each answer's body as a JSON object and emits what `read` makes of it.
template <class F>
auto ReadBody(const Observable<HttpWebResponse>& answers, F read) {
    return answers.Select([read](const HttpWebResponse& answer) { return read(JsonObject::FromJson(answer.body)); });
}

}  // namespace velmora::backend
