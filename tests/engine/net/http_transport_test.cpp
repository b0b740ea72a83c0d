/*
 * Sends real requests over loopback sockets and checks redirects, the size limit and timeouts.
 * OneAnswer is a server on its own thread that replies once with fixed bytes; Fetch sends a
 * request, waits for the transport, steps the world and returns the body or the error text. The
 * timeout test sets up its own socket, since it needs a server that keeps quiet.
 */
#include "engine/net/http_transport.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <thread>

#include "support/world_test.h"

namespace velmora::net {
namespace {

using namespace testing;

/// Gives one caller on loopback a fixed answer.
class OneAnswer {
public:
    explicit OneAnswer(std::string answer) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        // No port is given, so the system picks a free one, and getsockname reads it back for the
        // url. As the socket listens before the url exists, a caller can connect even if the
        // thread has not reached accept.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(socket_, 1);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        // The answer is copied into the thread, because the constructor's parameter ends before
        // the thread does.
        thread_ = std::thread([this, answer] { Serve(answer); });
    }
    ~OneAnswer() {
        // Wakes a thread still waiting in accept, which then returns an error. Closing has to wait
        // for the join, as the thread uses the socket until then.
        shutdown(socket_, SHUT_RDWR);
        thread_.join();
        close(socket_);
    }

    std::string url;

private:
    void Serve(const std::string& answer) const {
        const int caller = accept(socket_, nullptr, nullptr);
        if (caller < 0) return;
        std::array<char, 4096> request;
        // The request is read though its content does not matter: closing with unread data could
        // reset the connection and lose the answer.
        recv(caller, request.data(), request.size(), 0);
        // Without MSG_NOSIGNAL a client that hangs up early would end the whole test process with
        // a signal.
        send(caller, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(caller);
    }

    int socket_;
    std::thread thread_;
};

class Http : public WorldTest {
protected:
    static std::string RedirectTo(const std::string& url) {
        return "HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: " + url + "\r\n\r\n";
    }

    /// The body, or the error's message.
    std::string Fetch(const std::string& url) {
        const auto& outcome = Record(HttpTransport::Send({url})
                                         .Select([](const HttpResponse& answer) { return answer.body; })
                                         .Catch([](const Error& error) { return rx::Return(error.Message()); }));
        HttpTransport::Get().WaitForAnswers();
        Step();
        EXPECT_FALSE(HttpTransport::Get().IsBusy());
        // at throws if no outcome arrived, so a lost answer fails the test.
        return outcome.at(0);
    }
};

TEST_F(Http, ARedirectIsFollowedOnlyToTheWeb) {
    const OneAnswer target("HTTP/1.1 200 OK\r\n\r\narrived");
    // The redirecting server is a temporary that lives until the end of the statement, long enough
    // for Fetch to finish.
    EXPECT_EQ(Fetch(OneAnswer(RedirectTo(target.url)).url), "arrived");

    for (const auto* elsewhere : {"file:///etc/passwd", "ftp://127.0.0.1:1/", "gopher://127.0.0.1:1/"}) {
        // The two messages show two separate checks: one on the address a redirect leads to, one
        // on the address asked for.
        EXPECT_EQ(Fetch(OneAnswer(RedirectTo(elsewhere)).url), "Unsupported protocol");
        EXPECT_EQ(Fetch(elsewhere), "Not an http or https address");
    }
}

TEST_F(Http, AnEndlessAnswerIsCutOff) {
    // There is no Content-Length, so the size shows only as the data arrives; the limit lies below
    // 17 MiB.
    const OneAnswer flood("HTTP/1.1 200 OK\r\n\r\n" + std::string(17 * 1024 * 1024, 'x'));
    // Cut to 80 characters so that a failure does not print the whole body.
    EXPECT_THAT(Fetch(flood.url).substr(0, 80), StartsWith("Failed writing"));
}

TEST_F(Http, ATimeOutIsAlsoSaidOnTheNetworksOwnChannel) {
    // It is let in but never answered.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(silent, 1);
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &size);

    // Declared before the hook that writes to it, and so destroyed after it.
    std::vector<LogEntry> said;
    const LogHook hook([&](const LogEntry& entry) {
        if (entry.channel == NetworkLogChannel) said.push_back(entry);
    });
    const auto& outcome = Record(
        HttpTransport::Send({.url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port)), .timeout = 300ms})
            .Catch([](const Error&) { return rx::Return(HttpResponse{}); }));
    while (outcome.empty()) {
        HttpTransport::Get().WaitForAnswers();
        Step();
    }
    close(silent);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].type, LogType::Warning);
    EXPECT_EQ(said[0].message, "Request timed out");
}

}  // namespace
}  // namespace velmora::net
