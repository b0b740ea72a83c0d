#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora::server {

struct Request;
struct Response;
struct ServedContent;

struct ServerOptions {
    std::filesystem::path dataDirectory;  ///< Holds the database. Created when missing.
    std::string host = "127.0.0.1";
    int port = 0;          ///< 0 takes a free one.
    int connections = 16;  ///< How many are served at once; the others wait their turn.

    /// What to hand out in place of content/server/.
    std::shared_ptr<const ServedContent> content;

    /// Sees each request first, on a server thread, and may answer in the service's stead.
    std::function<std::optional<Response>(const Request&)> intercept;
};

/// The game's back-end. It serves from construction to destruction on threads of its own, whether inside the game or
/// as `vantrel-server`.
class Server {
public:
    /// Throws when the content is wrong, the database cannot be opened or the address is taken.
    explicit Server(ServerOptions options);

    /// Finishes the requests under way.
    ~Server();

    int Port() const;

    /// The base URL of the REST service.
    std::string Url() const;

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace velmora::server
