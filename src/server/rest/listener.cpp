#include "server/rest/listener.h"

#include <httplib.h>

#include "engine/core/text.h"

namespace velmora::server {
namespace {

constexpr std::size_t MaxBodyBytes = 64 * 1024;
constexpr std::size_t MaxRequestsPerConnection = 1000;

/// A new connection waits this long for its request too, and the game sends from its frame loop, whose frames can
/// take seconds on a loaded machine. An idle connection holds a thread, and holds up a stop.
constexpr time_t IdleConnectionSeconds = 5;

/// The credentials of the scheme "Bearer", which is named in any case, as every scheme of HTTP's authentication.
std::string BearerToken(const std::string& authorization) {
    constexpr std::string_view Bearer = "bearer";
    const auto space = authorization.find(' ');
    if (space != Bearer.size() || text::ToLower(authorization.substr(0, space)) != Bearer) return "";
    const auto token = authorization.find_first_not_of(' ', space);
    return token == std::string::npos ? "" : authorization.substr(token);
}

Request Read(const httplib::Request& http) {
    const auto authorization = http.get_header_value("Authorization");
    const bool isBehindTls = http.get_header_value("X-Forwarded-Proto") == "https";

    Request request{
        .method = http.method,
        .path = http.target.substr(0, http.target.find('?')),
        .query = Json::Object(),
        .body = http.body,
        .bearerToken = BearerToken(authorization),
        .remoteAddress = http.remote_addr,
        .origin = (isBehindTls ? "https://" : "http://") + http.get_header_value("Host"),
    };
    for (const auto& [name, value] : http.params) request.query.Set(name, value);
    return request;
}

void Write(const Response& response, httplib::Response& http) {
    http.status = static_cast<int>(response.status);
    http.set_content(response.body, response.contentType);
}

/// The size limit holds only for a body that says its length and is not compressed.
std::optional<Refusal> CheckFraming(const httplib::Request& http) {
    const bool hasBody = http.method != "GET" && http.method != "HEAD" && http.method != "DELETE";
    if (http.has_header("Transfer-Encoding") || (hasBody && !http.has_header("Content-Length"))) {
        return Refusal(Status::LengthRequired, "The request must carry a Content-Length");
    }
    if (http.has_header("Content-Encoding")) return Refusal(Status::UnsupportedMediaType, "The body must be plain");
    return std::nullopt;
}

}  // namespace

class Listener::HttpServer final : public httplib::Server {
public:
    HttpServer(int threadCount, Listener::Handler handler) {
        new_task_queue = [threadCount] { return new httplib::ThreadPool(threadCount); };
        set_tcp_nodelay(true);
        set_payload_max_length(MaxBodyBytes);
        set_keep_alive_max_count(MaxRequestsPerConnection);
        set_keep_alive_timeout(IdleConnectionSeconds);

        // The library's default would let a second server share the port unnoticed.
        set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });

        set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            const auto refusal = CheckFraming(request);
            if (!refusal) return HandlerResponse::Unhandled;
            Write(Response::Of(*refusal), response);
            response.set_header("Connection", "close");
            return HandlerResponse::Handled;
        });

        set_error_handler([](const httplib::Request&, httplib::Response& response) {
            if (!response.body.empty()) return;
            const auto status = static_cast<Status>(response.status);
            const auto message = status == Status::PayloadTooLarge
                                     ? fmt::format("The body is larger than {} bytes", MaxBodyBytes)
                                     : "The request is not one this server can read";
            Write(Response::Of(Refusal(status, message)), response);
        });

        const Handler serve = [handler](const httplib::Request& request, httplib::Response& response) {
            Write(handler(Read(request)), response);
        };
        Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    }

    int Bind(const std::string& host, int port) {
        const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", host, port));

        // The library's backlog of five makes the sixth of a burst of callers wait a second.
        ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }
};

Listener::Listener(const std::string& host, int port, int threadCount, Handler handler)
    : http_(std::make_unique<HttpServer>(threadCount, std::move(handler))),
      port_(http_->Bind(host, port)),
      acceptor_([this] { http_->listen_after_bind(); }) {
    // A stop that came before the loop runs would be lost.
    while (!http_->is_running()) std::this_thread::yield();
}

Listener::~Listener() {
    http_->stop();
    acceptor_.join();
}

}  // namespace velmora::server
