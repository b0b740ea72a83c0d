#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace velmora::server {

enum class Status {
    Ok = 200,
    Accepted = 202,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    Gone = 410,
    LengthRequired = 411,
    PayloadTooLarge = 413,
    UnsupportedMediaType = 415,
    InternalError = 500,
    UnknownProduct = 602,
    InsufficientFunds = 605,
};

/// Ends a request with a status and a message for the caller. The open transaction is undone on the way out.
class Refusal final : public std::runtime_error {
public:
    Refusal(Status status, const std::string& message) : runtime_error(message), status(status) {}

    Status status;
};

/// The values a number from outside may take. Amounts and scores are 32-bit in the game.
struct Range {
    std::int64_t min = std::numeric_limits<std::int32_t>::min();
    std::int64_t max = std::numeric_limits<std::int32_t>::max();
};

/// The members of a JSON object from outside. Whatever is missing, mistyped or out of range is refused by name.
class Fields {
public:
    explicit Fields(Json object);

    bool Has(std::string_view name) const;
    std::string Text(std::string_view name, Range length = {1, 256}) const;

    /// Takes a number, or its digits as text.
    std::int64_t Integer(std::string_view name, Range range = {}) const;

    Fields Object(std::string_view name) const;

private:
    const Json& Member(std::string_view name) const;

    Json object_;
};

struct Request {
    std::string method;
    std::string path;  ///< Still percent-encoded, without the query.
    Json query;
    std::string body;
    std::string bearerToken;
    std::string remoteAddress;
    std::string origin;  ///< The scheme, host and port by which the caller knows this server.

    std::map<std::string, std::string> pathParameters;
    std::string account;  ///< Who the access token belongs to, on the routes that need one.

    Json ParseBody() const;
    Fields Body() const { return Fields(ParseBody()); }
};

struct Response {
    Status status = Status::Ok;
    std::string body = "{}";
    std::string contentType = "application/json";

    static Response Of(const Json& body) { return {.body = body.Dump()}; }
    static Response Of(const Refusal& refusal);
};

}  // namespace velmora::server
