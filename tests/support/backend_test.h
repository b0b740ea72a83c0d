#pragma once

#include <condition_variable>
#include <list>

#include "server/rest/exchange.h"
#include "server/server.h"
#include "support/game_test.h"

namespace velmora {

/// Keeps a stopped server's port, for the REST service and the relay, from the sockets of the tests that run beside.
/// Bound but not listening, it turns callers away as no server would.
class PortHold {
public:
    explicit PortHold(int port);
    ~PortHold();
    PortHold(const PortHold&) = delete;
    PortHold& operator=(const PortHold&) = delete;

    /// The relay cannot share its port, so the hold lets go of it just before the relay takes it. The service can,
    /// and takes it while it is still held.
    void ReleaseDatagrams();

private:
    int stream_ = -1;
    int datagrams_ = -1;
};

/// A GameTest whose back-end client talks to a real server over loopback. Requests are picked by how their path ends.
class BackendTest : public GameTest {
protected:
    static constexpr int Always = -1;

    /// The server hands out `content` in place of content/server/.
    explicit BackendTest(std::shared_ptr<const server::ServedContent> content = nullptr);
    ~BackendTest() override;

    /// Starts the server anew on the same port and database.
    void StartServer(std::shared_ptr<const server::ServedContent> content = nullptr);
    /// The port stays the test's until the server starts again, so that the game finds it where it was.
    void StopServer();
    /// The same server, having lost all it knew.
    void WipeServer();
    const std::string& ServerUrl() const { return url_; }
    const std::filesystem::path& ServerDirectory() const { return serverDirectory_.Path(); }

    /// The next requests get this answer without reaching the service.
    void Inject(std::string pathEnding, int status, std::string body = "{}", int times = Always);
    /// The requests hang until Release.
    void Stall(std::string pathEnding);
    void Release() { Stall(""); }
    std::vector<server::Request> Requests(std::string_view pathEnding = "") const;

    /// Steps until no request is under way.
    void Settle();

    /// Steps until the stream ends. Gives its last value, or throws its error.
    template <class T>
    T Await(const Observable<T>& stream) {
        std::optional<T> last;
        if (const auto error = Run(stream.Do([&](const T& value) { last.emplace(value); }).AsUnit())) error->Throw();
        return last.value();
    }

    /// Gives the player his guest account, and returns its id.
    std::string CreateGuest();
    /// A guest who has been through the nickname login.
    std::string LogIn(const std::string& nickname = "Ada");

private:
    struct Injection {
        std::string pathEnding;
        server::Response response;
        int times;
    };

    std::optional<server::Response> Intercept(const server::Request& request);
    std::optional<Error> Run(const Observable<Unit>& stream);
    void StepWithAnswers();

    mutable std::mutex lock_;
    std::condition_variable stallChanged_;
    std::string stalled_;
    std::list<Injection> injections_;
    std::vector<server::Request> requests_;

    TemporaryDirectory serverDirectory_;
    std::optional<server::Server> server_;
    std::optional<PortHold> stoppedPort_;
    int port_ = 0;
    std::string url_;
};

}  // namespace velmora
