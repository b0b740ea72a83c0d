#pragma once

#include <functional>
#include <string>
#include <vector>

#include "server/rest/exchange.h"

namespace velmora::server {

class Database;

enum class Access {
    Anyone,
    Player,  ///< Needs an access token, and the path's ":userId" must be the token's own.
};

/// Finds the handler of a request, checks the caller's right to it, and turns what it throws into an answer.
class Router {
public:
    using Handler = std::function<Response(const Request&)>;

    explicit Router(Database& database) : database_(database) {}

    /// A segment of the pattern that begins with a colon is a parameter.
    void Add(std::string method, std::string_view pattern, Access access, Handler handler);

    /// Safe to call from several threads once every route is added.
    Response Dispatch(Request request) const;

private:
    struct Route {
        std::string method;
        std::vector<std::string> segments;
        Access access;
        Handler handler;

        bool Matches(const std::vector<std::string>& path) const;
    };

    Response Run(const Route& route, const std::vector<std::string>& path, Request& request) const;

    Database& database_;
    std::vector<Route> routes_;
};

/// Refuses a request that names an account other than its caller's.
void RequireOwnAccount(const std::string& caller, const std::string& named);

}  // namespace velmora::server
