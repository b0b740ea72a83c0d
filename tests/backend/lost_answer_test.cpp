/*
 * A relay on loopback stands in for a broken line, so that the tests can see what happens when the
 * server has acted on a request but the client never hears of it. AnswerThief accepts the client's
 * connections and gives each a thread that carries bytes both ways. Steal arms it for one request,
 * and Stolen counts the answers held back. The fixture points the platform's address at the relay,
 * after which each test loses an answer and checks that the next attempt puts things right.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "backend/api/user_login.h"
#include "backend/platform/platform_services_provider.h"
#include "backend/resources/user_resources.h"
#include "backend/users/users_service.h"
#include "foundation/settings/application_settings.h"
#include "support/backend_test.h"

namespace velmora::backend {
namespace {

using namespace testing;

/// Stands between the game and its server on loopback. The server gets every request, but the answer to one whose
/// path ends as asked never comes back: the line holds it until the game gives up waiting.
class AnswerThief {
public:
    // Port 0 lets the system choose a free port, and getsockname reads back which one it was. The
    // thread starts last, when the socket is listening.
    explicit AnswerThief(int serverPort) : serverPort_(serverPort) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Loopback(0);
        socklen_t size = sizeof address;
        bind(listener_, reinterpret_cast<const sockaddr*>(&address), size);
        listen(listener_, 16);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        accepting_ = std::thread([this] { Accept(); });
    }
    // The flag goes up first so that every loop sees it, and shutdown wakes the blocked accept.
    // The accepting thread is joined before the lines because it is the one that adds to them. The
    // socket is closed last, when no thread uses it.
    ~AnswerThief() {
        stopping_ = true;
        shutdown(listener_, SHUT_RDWR);
        accepting_.join();
        for (auto& line : lines_) line.join();
        close(listener_);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", port_); }

    /// The next request whose path ends so loses its answer.
    void Steal(std::string pathEnding) {
        // Connection threads read and clear this text, so it is changed only under the lock.
        const std::lock_guard guard(lock_);
        wanted_ = std::move(pathEnding);
    }
    int Stolen() const { return stolen_; }

private:
    static sockaddr_in Loopback(int port) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        return address;
    }

    void Accept() {
        for (int caller; (caller = accept(listener_, nullptr, nullptr)) >= 0;) {
            if (stopping_) {
                close(caller);
                break;
            }
            // The new thread takes over the caller's socket and closes it when done.
            lines_.emplace_back([this, caller] { Carry(caller); });
        }
    }

    /// Whether this request is the one to lose the answer of, judged by its request line.
    bool IsWanted(std::string_view start) {
        // Cuts the text after the path, so "POST /users/login HTTP/1.1" becomes "POST
        // /users/login". The method may stay, since only the ending is compared.
        const auto path = start.substr(0, start.find_first_of("? ", start.find(' ') + 1));
        const std::lock_guard guard(lock_);
        // The empty test is needed because every path ends with an empty string.
        if (wanted_.empty() || !path.ends_with(wanted_)) return false;
        // Cleared under the same lock, so only one request is hit even if several arrive at once.
        wanted_.clear();
        ++stolen_;
        return true;
    }

    void Carry(int caller) {
        const int server = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = Loopback(serverPort_);
        if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            pollfd ends[] = {{caller, POLLIN, 0}, {server, POLLIN, 0}};
            bool isJudged = false;
            bool isStolen = false;
            char bytes[16384];
            // The 100 ms limit lets an idle connection notice that the relay is stopping.
            while (!stopping_ && poll(ends, 2, 100) >= 0) {
                if (ends[0].revents) {
                    const auto count = recv(caller, bytes, sizeof bytes, 0);
                    if (count <= 0) break;
                    // Judged once per connection, by the first bytes received, where the request
                    // line stands.
                    if (!std::exchange(isJudged, true)) isStolen = IsWanted({bytes, std::size_t(count)});
                    // Passed on even when the answer is to be stolen, since the server has to act
                    // on the request. MSG_NOSIGNAL keeps a closed peer from ending the process
                    // with SIGPIPE.
                    send(server, bytes, count, MSG_NOSIGNAL);
                }
                if (ends[1].revents) {
                    const auto count = recv(server, bytes, sizeof bytes, 0);
                    // A stolen answer leaves the caller waiting, as a line that lost it would.
                    if (count <= 0) {
                        if (!isStolen) break;
                        // poll skips a negative descriptor. Left in place, the closed socket would
                        // be reported at every turn and the loop would spin.
                        ends[1].fd = -1;
                    } else if (!isStolen) {
                        send(caller, bytes, count, MSG_NOSIGNAL);
                    }
                }
            }
        }
        close(server);
        close(caller);
    }

    const int serverPort_;
    int listener_ = -1;
    int port_ = 0;
    std::mutex lock_;
    std::string wanted_;
    std::atomic<int> stolen_{0};
    std::atomic<bool> stopping_{false};
    std::thread accepting_;
    // Only the accepting thread adds to this, and it is read only after that thread has been
    // joined.
    std::vector<std::thread> lines_;
};

class LostAnswers : public BackendTest {
protected:
    // Members are built before this body runs, so the relay already has its port.
    LostAnswers() { foundation::NimbelApplicationSettings::Override("PLATFORM_SERVICES_API_URL", thief.Url()); }

    static std::shared_ptr<ILoggedInUserService> Service() { return UserLoginProvider::LoggedInUserService(); }
    Observable<Unit> NicknameLogin(const std::string& nickname) {
        return Service()->LogInWithCustomEmailCredential(nickname);
    }

    // The server's port is what follows the last colon of its address. The base class is built
    // first, so that address is known here.
    AnswerThief thief{std::stoi(ServerUrl().substr(ServerUrl().rfind(':') + 1))};
    std::shared_ptr<SessionManager> session = SessionManager::Default();
};

TEST_F(LostAnswers, ALoginWhoseAnswerWasLostCostsTheNextOneNothing) {
    const auto guest = CreateGuest();
    const auto resources = PlatformServicesProvider::UserResources();
    // Done before the theft is armed, so that the login is the only request to lose its answer.
    Await(resources->SyncUserResources(guest));

    thief.Steal("/users/login");
    EXPECT_THROW(Await(NicknameLogin("Ada")), NetworkException);
    EXPECT_EQ(thief.Stolen(), 1);
    // The server has handled the login, but the client counts it as failed.
    EXPECT_FALSE(session->IsAuthenticated());

    Await(NicknameLogin("Bea"));
    const auto credential = Await(Service()->GetUserCredential());
    // The second login goes through under another nickname and still keeps the guest's id.
    EXPECT_EQ(credential.userId, guest);
    EXPECT_EQ(credential.displayName, "Bea");
    EXPECT_TRUE(session->IsAuthenticated());
    EXPECT_NO_THROW(Await(resources->SyncUserResources(guest)));
}

TEST_F(LostAnswers, ALostGuestOrRefreshAnswerIsMadeGoodByTheNextAsking) {
    thief.Steal("/accounts");
    // The caller sees the lost answer as an error, and simply asking again gives a guest.
    EXPECT_THROW(CreateGuest(), NetworkException);
    const auto guest = CreateGuest();
    Await(NicknameLogin("Ada"));

    // The first refresh is answered to nobody; the next try, with the same refresh token, is heard.
    session->UpdateCredentials({"stale", session->RefreshToken()});
    thief.Steal("/tokens");
    const auto resources = PlatformServicesProvider::UserResources();
    // The refresh is repeated within this one call, so the caller notices nothing.
    EXPECT_NO_THROW(Await(resources->SyncUserResources(guest)));
    // The count runs on from the first theft: one for the account, one for the refresh.
    EXPECT_EQ(thief.Stolen(), 2);
    EXPECT_EQ(session->UserId(), guest);
    EXPECT_TRUE(session->IsAuthenticated());
}

}  // namespace
}  // namespace velmora::backend
