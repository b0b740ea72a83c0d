/*
 * Puts the back-end together: content, database, router, REST listener and relay, all held by one
 * Services object. A request enters on a listener thread through Answer, goes to the intercept if
 * there is one, and otherwise to the router. The constructor returns once both listeners are
 * built.
 */
#include "server/server.h"

#include "server/relay/relay.h"
#include "server/rest/listener.h"
#include "server/rest/router.h"
#include "server/rest/routes.h"
#include "server/served_content.h"
#include "server/storage/database.h"
#include "server/storage/secrets.h"

namespace velmora::server {
namespace {

std::filesystem::path DatabaseFile(const std::filesystem::path& dataDirectory) {
    std::filesystem::create_directories(dataDirectory);
    return dataDirectory / "server.sqlite";
}

Router MakeRouter(Database& database, const ServedContent& content) {
    Router router(database);
    AddAccountRoutes(router, database);
    AddConfigurationRoutes(router, content);
    AddEconomyRoutes(router, database, content);
    AddRankingRoutes(router, database);
    return router;
}

}  // namespace

/// Each member stands on those before it, so those that listen start last and stop first.
struct Server::Services {
    const ServerOptions options;
    const ServedContent content = options.content ? *options.content : ServedContent::Load();
    Database database{DatabaseFile(options.dataDirectory)};
    const Router router = MakeRouter(database, content);
    // Requests can arrive as soon as this is built, so all that Answer uses is declared above. The
    // bound pointer also means that a Services must stay where it was made.
    Listener listener{options.host, options.port, options.connections, std::bind_front(&Services::Answer, this)};
    // Asks the listener for its port, as the one in the options may be 0.
    Relay relay{options.host, listener.Port()};

    Response Answer(Request request) const {
        auto intercepted = options.intercept ? options.intercept(request) : std::nullopt;
        return intercepted ? std::move(*intercepted) : router.Dispatch(std::move(request));
    }
};

Server::Server(ServerOptions options) {
    InitializeSecrets();
    // A port that is free for the REST service may happen to be taken for the relay.
    constexpr int Attempts = 5;
    for (int attempt = 1; !services_; ++attempt) {
        try {
            // The options are copied, since another attempt may need them. When the relay fails,
            // the members already built are destroyed, and the next attempt takes a new free port.
            services_.reset(new Services{options});
        } catch (const wire::SocketException&) {
            // A fixed port would be the same on each attempt, so its failure is passed on at once.
            if (options.port != 0 || attempt == Attempts) throw;
        }
    }
}

Server::~Server() = default;

int Server::Port() const { return services_->listener.Port(); }

std::string Server::Url() const {
    const auto& host = services_->options.host;
    const bool isIpv6 = host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? "[" + host + "]" : host, Port());
}

}  // namespace velmora::server
