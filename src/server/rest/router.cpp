/*
 * Matches a request's path, segment by segment, against the routes in the order they were added,
 * and runs the first that also has its method. Patterns and paths are split by the same function,
 * so they compare like with like. Run fills in the path parameters and the account before the
 * handler sees the request. Whatever is thrown on the way, from a broken escape to a failing
 * handler, is turned into a response in Dispatch.
 */
#include "server/rest/router.h"

#include <charconv>

#include "engine/core/log.h"
#include "server/rest/tokens.h"

namespace velmora::server {
namespace {

/// Splits before it decodes, so an escaped slash stays inside its segment.
std::vector<std::string> Segments(std::string_view path) {
    // Starts with one segment, so "/a/b" gives an empty one, "a" and "b", and "/a%2Fb" an empty
    // one and "a/b".
    std::vector<std::string> segments(1);
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '/') {
            segments.emplace_back();
        } else if (path[i] != '%') {
            segments.back() += path[i];
        } else {
            const auto digits = path.substr(i + 1, 2);
            unsigned char byte = 0;
            const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
            // Both digits must be hexadecimal, so "%4" at the end of a path and "%4z" are refused.
            if (end - digits.data() != 2) throw Refusal(Status::BadRequest, "The path has a broken escape");
            segments.back() += static_cast<char>(byte);
            i += digits.size();
        }
    }
    return segments;
}

bool IsParameter(const std::string& segment) { return segment.starts_with(':'); }

}  // namespace

void Router::Add(std::string method, std::string_view pattern, Access access, Handler handler) {
    routes_.push_back({std::move(method), Segments(pattern), access, std::move(handler)});
}

bool Router::Route::Matches(const std::vector<std::string>& path) const {
    return std::ranges::equal(segments, path, [](const std::string& wanted, const std::string& given) {
        // A parameter needs some text: "/games//users" does not match "/games/:gameId/users".
        return IsParameter(wanted) ? !given.empty() : wanted == given;
    });
}

Response Router::Dispatch(Request request) const {
    try {
        const auto path = Segments(request.path);
        bool pathIsKnown = false;
        for (const Route& route : routes_) {
            if (!route.Matches(path)) continue;
            if (route.method == request.method) return Run(route, path, request);
            // The search goes on, since a later route may have the same path with the right
            // method.
            pathIsKnown = true;
        }
        if (pathIsKnown) throw Refusal(Status::MethodNotAllowed, "This path takes another method");
        throw Refusal(Status::NotFound, "There is no such path");
    } catch (const Refusal& refusal) {
        return Response::Of(refusal);
    } catch (const std::exception& error) {
        // The cause goes to the log alone; the caller gets a fixed text.
        Log::Error("The server failed on a {} request: {}", request.method, error.what());
        return Response::Of(Refusal(Status::InternalError, "The server could not do that"));
    }
}

Response Router::Run(const Route& route, const std::vector<std::string>& path, Request& request) const {
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (IsParameter(route.segments[i])) request.pathParameters[route.segments[i].substr(1)] = path[i];
    }
    if (route.access == Access::Player) {
        // This transaction must end before the handler runs, because the handler may open its own
        // and SQLite does not nest BEGIN. It only reads, so it needs no commit.
        Transaction transaction(database_);
        request.account = Authenticate(transaction, TokenKind::Access, request.bearerToken);
        if (request.pathParameters.contains("userId")) {
            RequireOwnAccount(request.account, request.pathParameters.at("userId"));
        }
    }
    return route.handler(request);
}

void RequireOwnAccount(const std::string& caller, const std::string& named) {
    if (caller != named) throw Refusal(Status::Forbidden, "That is another player's account");
}

}  // namespace velmora::server
