// Requests to the REST service with bodies and queries from anyone. A refusal is a fine answer; an internal error is
// a fault, and so is anything that escapes the router.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdlib>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "server/rest/router.h"
#include "server/rest/routes.h"
#include "server/served_content.h"
#include "server/storage/database.h"
#include "server/storage/secrets.h"

using namespace velmora;
using namespace velmora::server;

namespace {

struct Route {
    const char* method;
    const char* path;  ///< ":me" is the caller's account.
};

// The first entry has to remain the one that creates an account, since Service makes its guest
// with Routes[0]. The input picks a route by index within the array's size, so reordering or
// resizing the array changes which route a saved input reaches.
constexpr std::array Routes{
    Route{"POST", "/games/vantrel/accounts"},
    Route{"GET", "/games/vantrel/accounts/:me"},
    Route{"POST", "/games/vantrel/users/login"},
    Route{"POST", "/games/vantrel/users/:me/tokens"},
    Route{"PUT", "/games/vantrel/users/:me/profile"},
    Route{"POST", "/games/vantrel/link"},
    Route{"POST", "/games/vantrel/unlink"},
    Route{"GET", "/games/vantrel/provider/email/providerUserId/a@b.c"},
    Route{"POST", "/games/vantrel/reset-password"},
    Route{"POST", "/games/vantrel/change-password"},
    Route{"POST", "/games/vantrel/users/:me/parameters-value"},
    Route{"GET", "/pictures/none.png"},
    Route{"GET", "/geoip/json/"},
    Route{"POST", "/ab-tester/vantrel/postulate_user"},
    Route{"GET", "/games/vantrel/users/:me/resources"},
    Route{"PUT", "/games/vantrel/users/:me/resources/updates"},
    Route{"PUT", "/games/vantrel/users/:me/resources/Coins/updates"},
    Route{"GET", "/games/vantrel/resources-configurations"},
    Route{"GET", "/games/vantrel/products"},
    Route{"POST", "/games/vantrel/users/:me/trades"},
    Route{"GET", "/games/vantrel/users/:me/global-ranking"},
    Route{"GET", "/games/vantrel/users/:me/global-ranking-adjacent-users"},
    Route{"POST", "/games/vantrel/users/:me/global-ranking/updateScore"},
    Route{"POST", "/games/vantrel/users/:me/global-ranking/addScore"},
    Route{"POST", "/games/vantrel/users/:me/global-ranking/addExpiringScore"},
};

/// One service for the whole run, with one guest account whose token the requests may bear.
struct Service {
    // The guest is made last because its request goes through the router, which needs the secrets
    // and the account routes in place by then.
    Service() {
        Log::SetConsoleFilter(LogType::Error);
        InitializeSecrets();
        AddAccountRoutes(router, database);
        AddConfigurationRoutes(router, content);
        AddEconomyRoutes(router, database, content);
        AddRankingRoutes(router, database);
        const auto guest = Json::Parse(router.Dispatch({.method = "POST", .path = Routes[0].path}).body);
        account = guest.At("accountId").AsString();
        token = guest.At("accessToken").AsString();
    }

    // Built in this order and destroyed in reverse: the database file lies in the directory, and
    // the router and its routes use the database, so each outlives what depends on it.
    TemporaryDirectory directory;
    Database database{directory.Path() / "server.sqlite"};
    const ServedContent content = ServedContent::Load();
    Router router{database};
    std::string account, token;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept for the whole run and not reset, so what one request writes to the database is still
    // there for the next input.
    static Service service;
    FuzzedDataProvider input(data, size);
    const Route& route = Routes[input.ConsumeIntegralInRange<std::size_t>(0, Routes.size() - 1)];
    // The path names the real guest even when the token is left out, so one route is tried both
    // with and without its caller's proof.
    Request request{.method = route.method,
                    .path = text::Replace(route.path, ":me", service.account),
                    .query = Json::Object(),
                    .bearerToken = input.ConsumeBool() ? service.token : "",
                    .remoteAddress = "127.0.0.1",
                    .origin = "http://127.0.0.1:8787"};
    for (int queries = input.ConsumeIntegralInRange(0, 3); queries > 0; --queries) {
        // Read in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated; with both reads inside the call, the same input could give different
        // queries under another compiler.
        const auto name = input.ConsumeRandomLengthString(16);
        request.query.Set(name, input.ConsumeRandomLengthString(32));
    }
    // Takes all that is left of the input, so every other choice has to be read before it.
    request.body = input.ConsumeRemainingBytesAsString();
    if (service.router.Dispatch(std::move(request)).status == Status::InternalError) std::abort();
    return 0;
}
