#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/rest/exchange.h"

namespace velmora::server {

/// Speaks HTTP on one port, on threads of its own, from construction to destruction.
class Listener {
public:
    using Handler = std::function<Response(Request)>;

    /// Port 0 takes a free one. Throws when the address cannot be bound.
    Listener(const std::string& host, int port, int threadCount, Handler handler);

    /// Finishes the requests under way.
    ~Listener();

    int Port() const { return port_; }

private:
    class HttpServer;

    std::unique_ptr<HttpServer> http_;
    int port_;
    std::thread acceptor_;
};

}  // namespace velmora::server
