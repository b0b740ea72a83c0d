#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/world.h"

namespace velmora::net {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    HttpHeaders headers;
    std::string body;
    Seconds timeout = 10s;  ///< On the wall clock, for the whole exchange.
    bool expectContinue = false;
    /// Judges the server's certificate, given as PEM text, in place of the system's trust store.
    std::function<bool(std::string_view certificate)> acceptCertificate;
};

struct HttpResponse {
    int status = 0;
    std::string body;
    HttpHeaders headers;
};

/// The log channel of what the web and network stack says of its own failures. Its lines quote no player, so that
/// what they say of the connection can be believed.
inline constexpr std::string_view NetworkLogChannel = "Velmora.Web.Network";

/// No answer came: a bad address, no connection, a time-out or an answer too large to take.
using HttpTransferException = NamedException<"Velmora.Net.HttpTransferException">;

/// Runs HTTP exchanges without ever blocking a frame. It speaks http and https only, also after a redirect,
/// and a redirect from https goes to https alone.
class HttpTransport final : public System {
public:
    static HttpTransport& Get() { return World::Get<HttpTransport>(); }

    HttpTransport();
    ~HttpTransport() override;

    /// Each subscription makes the exchange and emits the answer, whatever its status, in a later frame's network
    /// phase. Ending the subscription abandons it.
    static Observable<HttpResponse> Send(HttpRequest request);

    /// Whether any exchange has yet to be delivered.
    bool IsBusy() const { return !transfers_.empty(); }

    /// Blocks until every exchange has its outcome; the next frame delivers them in the order they were sent. A stepped
    /// clock calls this before each frame, so that a run does not depend on how fast the server answers.
    void WaitForAnswers();

private:
    class Transfer;

    void Run(Phase phase) override;
    /// Moves every exchange on as far as it can go now. True while any is still under way.
    bool Pump();

    void* multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

/// Whether the device has a network on which this address might be reached. Loopback always has.
bool IsNetworkReachable(const std::string& url);

}  // namespace velmora::net
