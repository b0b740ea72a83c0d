/*
 * Drives the game's server over HTTP and checks its statuses, its answers and what it keeps on
 * disk. Service gives each test a server address and two fresh guests, and its helpers send
 * through Call, which fills in the caller's id and token. Accounts, identities and scores stay on
 * the server between the calls of a test, so the order of its lines matters. Some tests stop the
 * server, alter its files and start it again, while ServerProcess runs one as a separate process
 * that url is then pointed at.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/net/http_transport.h"
#include "server/served_content.h"
#include "server/storage/database.h"
#include "server/storage/secrets.h"
#include "support/backend_test.h"

namespace velmora::server {
namespace {

using namespace testing;

// What a caller presents, which need not belong together: {ada.id, bob.token} claims Ada's account
// with Bob's token, and {ada.id} sends an empty one.
struct Player {
    std::string id;
    std::string token;
    std::string refreshToken;
};

/// Speaks to the service with no client in between. ":me" in a path or a body stands for the caller's id.
class Service : public BackendTest {
protected:
    // Blocks until the answer is there. An error status comes back as a response, but a connection
    // that cannot be made throws net::HttpTransferException.
    net::HttpResponse Call(const Player& caller, std::string method, const std::string& path,
                           const std::string& body = "", net::HttpHeaders headers = {}) {
        headers.emplace_back("Authorization", "Bearer " + caller.token);
        headers.emplace_back("Content-Type", "application/json");
        return Await(net::HttpTransport::Send({url + "/games/vantrel" + text::Replace(path, ":me", caller.id),
                                               std::move(method), headers, text::Replace(body, ":me", caller.id)}));
    }
    Json Read(const Player& caller, const std::string& path) { return Json::Parse(Call(caller, "GET", path).body); }

    // Opening an account needs no token, so the caller is empty. After url changes, new guests
    // belong to the other server.
    Player NewGuest() {
        const auto answer = Json::Parse(Call({}, "POST", "/accounts").body);
        return {answer.At("accountId").AsString(), answer.At("accessToken").AsString(),
                answer.At("refreshToken").AsString()};
    }
    net::HttpResponse LogInAs(const Player& guest, std::string_view email, std::string_view password) {
        // Doubled braces come out as single ones, and the email serves as both the address and the
        // provider's user id. ":me" survives the formatting and is replaced in Call by the guest's
        // id.
        return Call(guest, "POST", "/users/login",
                    fmt::format(R"({{"provider":"email","providerUserId":"{0}","userId":":me",
                                     "credentials":{{"email":"{0}","password":"{1}"}}}})",
                                email, password));
    }
    int Earn(const Player& player, int coins) {
        const auto update = fmt::format(R"([{{"name":"Coins","action":"INCREMENT","amount":{}}}])", coins);
        return Call(player, "PUT", "/users/:me/resources/updates", update).status;
    }
    std::int64_t Coins(const Player& player) {
        // A new account already lists an entry with amount 0, so the tests can compare with 0 and
        // need no case for an empty list.
        return Read(player, "/users/:me/resources").At("user_resources").AsArray().at(0).At("amount").AsInteger();
    }
    int Score(const Player& player, const std::string& how, std::int64_t score, std::string_view nickname) {
        // The last part of the path decides what happens to the total: addScore and
        // addExpiringScore add to it, updateScore replaces it.
        return Call(player, "POST", "/users/:me/global-ranking/" + how,
                    fmt::format(R"({{"score":"{}","scope":"s","nickname":"{}","expirationDays":"62"}})", score,
                                nickname))
            .status;
    }

    static std::string Line(const Json* entry) {
        if (!entry) return "none";
        return fmt::format("{} {} {}", entry->At("position").AsInteger(),
                           entry->At("userData").At("nickName").AsString(), entry->At("score").AsInteger());
    }
    std::vector<std::string> Top(const Player& reader, int from = 1) {
        std::vector<std::string> lines;
        const auto page = Read(reader, fmt::format("/users/:me/global-ranking?scope=s&from={}&amount=10", from));
        for (const Json& entry : page.At("userRanking").AsArray()) lines.push_back(Line(&entry));
        return lines;
    }
    // Writes to the server's database through a second connection while the server runs, instead
    // of waiting for time to pass. The server sees the change only once it is committed.
    void LetExpire(Transaction::Sql sql) {
        Database database(ServerDirectory() / "server.sqlite");
        Transaction transaction(database);
        transaction.Execute(sql);
        transaction.Commit();
    }

    // Must stay before the two guests: members are initialised in the order of declaration, and
    // NewGuest already sends to url.
    std::string url = ServerUrl();
    Player ada = NewGuest();
    Player bob = NewGuest();
};

TEST_F(Service, ATokenOpensOnlyItsOwnAccountAndOnlyForItsOwnPurpose) {
    // 401 answers a token that is missing or of the wrong kind, 403 a valid token of another
    // account.
    EXPECT_EQ(Call({ada.id}, "GET", "/users/:me/resources").status, 401);
    EXPECT_EQ(Call({ada.id, ada.refreshToken}, "GET", "/users/:me/resources").status, 401);
    EXPECT_EQ(Call(ada, "POST", "/users/:me/tokens").status, 401);
    EXPECT_EQ(Call({ada.id, bob.refreshToken}, "POST", "/users/:me/tokens").status, 403);

    ASSERT_EQ(LogInAs(ada, "ada@x.org", "pw").status, 200);
    const Player impostor{ada.id, bob.token};
    const std::string identity = R"({"userId":":me","provider":"email","providerUserId":"ada@x.org"})";
    EXPECT_EQ(Earn(impostor, 1), 403);
    EXPECT_EQ(Call(impostor, "POST", "/link", identity).status, 403);
    EXPECT_EQ(Call(impostor, "POST", "/unlink", identity).status, 403);
    // Bob asks in his own name with his own token, so the refusal is about the identity, which his
    // account does not have.
    EXPECT_EQ(Call(bob, "POST", "/unlink", identity).status, 404);
    EXPECT_EQ(Call(bob, "POST", "/change-password", R"({"email":"ada@x.org","password":"mine"})").status, 403);
}

TEST_F(Service, AnAccessTokenExpiresAndTheRefreshTokenStaysGood) {
    LetExpire("UPDATE tokens SET expires_at = 1 WHERE expires_at IS NOT NULL");
    EXPECT_EQ(Earn(ada, 1), 401);
    // The exchange runs twice, since using a refresh token must not use it up.
    for (int i = 0; i < 2; ++i) {
        ada.token =
            Json::Parse(Call({ada.id, ada.refreshToken}, "POST", "/users/:me/tokens").body).At("token").AsString();
        EXPECT_EQ(Earn(ada, 1), 200);
    }
}

TEST_F(Service, AnUnknownAddressClaimsOnlyAGuest) {
    EXPECT_EQ(LogInAs({"nobody"}, "ada@x.org", "pw").status, 410);
    EXPECT_EQ(LogInAs(ada, "ada@x.org", "correct horse").status, 200);
    EXPECT_EQ(LogInAs({ada.id}, "thief@x.org", "pw").status, 401);
    EXPECT_EQ(Json::Parse(LogInAs(bob, "ADA@x.org", "correct horse").body).At("user").At("id"), Json(ada.id));

    StopServer();
    const auto stored = ReadFile(ServerDirectory() / "server.sqlite").value();
    // Finding the id first proves that the search works on this file; without it the checks below
    // would pass on an empty one.
    EXPECT_TRUE(text::Contains(stored, ada.id));
    for (const auto& secret : {ada.token, ada.refreshToken, std::string("correct horse")}) {
        EXPECT_FALSE(text::Contains(stored, secret));
    }
}

// Guest ids are public: they stand on every board.
TEST_F(Service, OnlyTheGuestsOwnTokenGivesHisAccountAnIdentity) {
    EXPECT_EQ(LogInAs({ada.id}, "mallory@x.org", "pw").status, 401);
    EXPECT_EQ(LogInAs({ada.id, ada.refreshToken}, "mallory@x.org", "pw").status, 401);
    EXPECT_EQ(LogInAs({ada.id, bob.token}, "mallory@x.org", "pw").status, 403);
    EXPECT_EQ(Json::Parse(LogInAs(bob, "mallory@x.org", "pw").body).At("user").At("id"), Json(bob.id));
    // An identity that exists opens its own account, whoever asks.
    EXPECT_EQ(Json::Parse(LogInAs({ada.id}, "mallory@x.org", "pw").body).At("user").At("id"), Json(bob.id));

    // A login whose answer was lost has given the account an identity; its holder may still give it another.
    ASSERT_EQ(LogInAs(ada, "ada_1@x.org", "lost").status, 200);
    const auto again = Json::Parse(LogInAs(ada, "ada_2@x.org", "heard").body);
    EXPECT_EQ(again.At("user").At("id"), Json(ada.id));
    EXPECT_EQ(again.At("user").At("identities").AsArray().size(), 3u);
    EXPECT_EQ(Json::Parse(LogInAs({"anyone"}, "ada_1@x.org", "lost").body).At("user").At("id"), Json(ada.id));
}

TEST_F(Service, ALoginThatWouldGiveAnAccountAnIdentityWantsItsTokenBeforeItsPassword) {
    // The count shows the order of the checks: each refusal must come before the password is
    // hashed, so only the accepted login raises it, and by one.
    const auto hashes = PasswordHashCount();
    EXPECT_EQ(LogInAs({ada.id}, "eve@x.org", "pw").status, 401);
    EXPECT_EQ(LogInAs({ada.id, "forged"}, "eve@x.org", "pw").status, 401);
    EXPECT_EQ(LogInAs({ada.id, bob.token}, "eve@x.org", "pw").status, 403);
    EXPECT_EQ(LogInAs({"nobody", ada.token}, "eve@x.org", "pw").status, 410);
    EXPECT_EQ(PasswordHashCount(), hashes);
    EXPECT_EQ(LogInAs(ada, "eve@x.org", "pw").status, 200);
    EXPECT_EQ(PasswordHashCount(), hashes + 1);
}

TEST_F(Service, TheBearerSchemeIsNamedInAnyCase) {
    const auto status = [&](const std::string& authorization) {
        return Await(net::HttpTransport::Send({url + "/games/vantrel/users/" + ada.id + "/resources",
                                               "GET",
                                               {{"Authorization", authorization}}}))
            .status;
    };
    for (const auto* scheme : {"Bearer ", "bearer ", "BEARER ", "bEaReR   "})
        EXPECT_EQ(status(scheme + ada.token), 200);
    for (const auto* scheme : {"Bearer", "Bearer:", "Basic ", "Bearers "}) EXPECT_EQ(status(scheme + ada.token), 401);
    EXPECT_EQ(status("Bearer  "), 401);
}

TEST_F(Service, ABadRequestIsRefusedWithAMessageAndChangesNothing) {
    const std::string updates = "/users/:me/resources/updates";
    // The start of a list whose first update is valid; the cases that use it add a second one that
    // is not. A server that applied updates one by one would leave five coins behind, which the
    // last check of the test would show.
    const std::string good = R"([{"name":"Coins","action":"INCREMENT","amount":5},)";
    // The two long bodies meet different limits: 30,000 open brackets are within the size limit
    // and fail as JSON, while 100,000 spaces exceed it. The 2147483647 fits an int by itself, but
    // with the five coins before it makes 2147483652, which does not.
    const struct {
        std::string method, path, body;
        int status;
    } cases[] = {
        {"PUT", updates, "[{", 400},
        {"PUT", updates, "{}", 400},
        {"PUT", updates, std::string(30'000, '['), 400},
        {"PUT", updates, std::string(100'000, ' '), 413},
        {"PUT", updates, good + "7]", 400},
        {"PUT", updates, good + R"({"name":"Coins","action":"INCREMENT","amount":-1}])", 400},
        {"PUT", updates, good + R"({"name":"Coins","action":"INCREMENT","amount":1e99}])", 400},
        {"PUT", updates, good + R"({"name":"Coins","action":"DOUBLE","amount":1}])", 400},
        {"PUT", updates, good + R"({"name":"Coins","action":"INCREMENT","amount":2147483647}])", 409},
        {"PUT", updates, good + R"({"name":"'; DROP TABLE resources; --","action":"INCREMENT","amount":1}])", 404},
        {"POST", updates, "[]", 405},
        {"POST", "/accounts", R"({"accountId":":me"})", 409},
        {"POST", "/users/login", R"({"provider":"velmora","providerUserId":":me","userId":":me","credentials":{}})",
         400},
        {"POST", "/unlink", R"({"userId":":me","provider":"velmora","providerUserId":":me"})", 400},
        {"PUT", "/users/:me/profile", R"({"name":")" + std::string(65, 'n') + R"("})", 400},
        {"GET", "/users/:me/global-ranking?scope=s&from=0&amount=10", "", 400},
        {"GET", "/users/:me/global-ranking?scope=s&from=1&amount=100000", "", 400},
        {"GET", "/accounts/%4", "", 400},
        {"GET", "/../../pictures/..%2F..%2Fserver.sqlite", "", 404},
    };
    for (const auto& [method, path, body, status] : cases) {
        const auto answer = Call(ada, method, path, body);
        EXPECT_EQ(answer.status, status) << path << " " << body.substr(0, 200);
        EXPECT_THAT(answer.body, StartsWith(R"({"message":")"));
    }
    EXPECT_EQ(Call(ada, "PUT", updates, "[]", {{"Content-Encoding", "gzip"}}).status, 415);
    EXPECT_EQ(Call(ada, "PUT", updates, "[]", {{"Transfer-Encoding", "chunked"}}).status, 411);
    EXPECT_EQ(Coins(ada), 0);
}

TEST_F(Service, ScoresAddOrReplaceAndTheEarlierOfTwoEqualOnesLeads) {
    EXPECT_THAT(Top(ada), IsEmpty());
    const Player eve = NewGuest();
    Score(ada, "addExpiringScore", 0, "Ada");
    Score(bob, "addScore", 30, "Bob");
    Score(eve, "addScore", 500, "Eve");
    EXPECT_THAT(Top(ada), ElementsAre("1 Eve 500", "2 Bob 30", "3 Ada 0"));

    // Ada's 0 + 30 draws level with Bob, who had 30 first and keeps the lead; adding 0 does not
    // cost him his place. Eve's 500 is replaced by 7, and the refused addition leaves it at 7.
    Score(ada, "addExpiringScore", 30, "Ada");
    Score(bob, "addScore", 0, "Bob");
    Score(eve, "updateScore", 7, "Eve");
    EXPECT_EQ(Score(eve, "addScore", std::numeric_limits<int>::max(), "Eve"), 400);
    EXPECT_THAT(Top(ada), ElementsAre("1 Bob 30", "2 Ada 30", "3 Eve 7"));
    EXPECT_THAT(Top(ada, 3), ElementsAre("3 Eve 7"));

    const auto neighbours = [&](const Player& player) {
        const auto page = Read(player, "/users/:me/global-ranking-adjacent-users?scope=s&from=1&amount=1&nickName=");
        EXPECT_EQ(page.At("userRanking").At("userRanking").AsArray().size(), 1u);
        return std::vector{Line(page.Find("higherUserRank")), Line(page.Find("userRank")),
                           Line(page.Find("lowerUserRank"))};
    };
    EXPECT_THAT(neighbours(ada), ElementsAre("1 Bob 30", "2 Ada 30", "3 Eve 7"));
    EXPECT_THAT(neighbours(bob), ElementsAre("none", "1 Bob 30", "2 Ada 30"));

    LetExpire("UPDATE scores SET expires_at = 1 WHERE expires_at IS NOT NULL");
    // Only Ada's score went in through addExpiringScore, so she leaves the board and Eve moves
    // from third to second.
    EXPECT_THAT(neighbours(ada), Each("none"));
    EXPECT_THAT(neighbours(eve), ElementsAre("1 Bob 30", "2 Eve 7", "none"));
}

TEST_F(Service, ADamagedDatabaseIsSetAsideAndATakenPortIsAnError) {
    const TemporaryDirectory elsewhere;
    const Server first({.dataDirectory = elsewhere.Path()});
    EXPECT_THROW(Server({.dataDirectory = elsewhere.Path(), .port = first.Port()}), std::runtime_error);

    StopServer();
    WriteFileAtomically(ServerDirectory() / "server.sqlite", std::string(4096, 'x'));
    StartServer();
    EXPECT_EQ(Coins(NewGuest()), 0);

    // Damage past the header passes the opening, and would fail every request that reads that far.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Earn(NewGuest(), i), 200);
    StopServer();
    const auto file = ServerDirectory() / "server.sqlite";
    std::string bytes = ReadFile(file).value();
    // Overwrites the middle third and leaves the header whole: of 90,000 bytes, those from 30,000
    // to 59,999. The fifty guests before gave the file more content to damage.
    for (std::size_t i = bytes.size() / 3; i < bytes.size() * 2 / 3; ++i) bytes[i] = char(0xA5 ^ i);
    WriteFileAtomically(file, bytes);
    StartServer();
    const Player fresh = NewGuest();
    EXPECT_EQ(Earn(fresh, 7), 200);
    EXPECT_EQ(Coins(fresh), 7);
}

/// Tests run side by side, and while one's server is stopped another's connection could take its port.
TEST_F(Service, AStoppedServerKeepsItsPortUntilItStartsAgain) {
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    StopServer();
    // While the server is down the port must be taken for TCP and UDP alike.
    for (const int type : {SOCK_STREAM, SOCK_DGRAM}) {
        const int stranger = ::socket(AF_INET, type, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_NE(bind(stranger, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << type;
        close(stranger);
    }
    EXPECT_THROW(Call({}, "POST", "/accounts"), net::HttpTransferException);

    StartServer();
    EXPECT_EQ(Coins(NewGuest()), 0);
}

TEST(Catalogue, AProductTheGameCouldNotReadIsRefusedAtLoad) {
    const ContentNode product(Json::Parse(R"({"id":"p","name":"","description":"","tags":[],"items":[],
        "paymentMethods":[{"type":"TRADE","id":"m","items":[{"id":"Coins","quantity":-5}]}]})"),
                              "products.json");
    EXPECT_THAT([&] { ServedContent::ReadProduct(product); },
                ThrowsMessage<ContentException>(AllOf(HasSubstr("products.json"), HasSubstr("quantity"))));
}

/// `vantrel-server` as a process of its own.
class ServerProcess {
public:
    // Port 0 lets the system choose a free one, which the program then tells in its first line of
    // output. The constructor returns once that line is read, so Url is usable right after it.
    explicit ServerProcess(const std::filesystem::path& dataDirectory) {
        int output[2];
        EXPECT_EQ(pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);

        const auto program = ProgramDirectory() / "vantrel-server";
        const char* arguments[] = {program.c_str(), "--listen", "127.0.0.1:0", "--data-dir", dataDirectory.c_str(), {}};
        EXPECT_EQ(posix_spawn(&id_, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The child has its own copy. With this one open, the read below would wait forever if the
        // program ended without a line.
        close(output[1]);

        for (char letter; read(output[0], &letter, 1) == 1 && letter != '\n';) greeting_ += letter;
        close(output[0]);
    }
    ~ServerProcess() { End(SIGKILL); }

    // Throws std::out_of_range if the greeting has no "http" in it, as when the program did not
    // start.
    std::string Url() const { return greeting_.substr(greeting_.find("http")); }

    /// Gives the wait status.
    int End(int signal) {
        int status = -1;
        // Clearing the id makes a second End, such as the destructor's, do nothing and return -1.
        // The id must be above 0, because kill with 0 would signal the test's own process group.
        if (id_ > 0 && kill(id_, signal) == 0) waitpid(std::exchange(id_, 0), &status, 0);
        return status;
    }

private:
    pid_t id_ = 0;
    std::string greeting_;
};

/// The game sends from its frame loop, so on a loaded machine its request can follow the connection by seconds.
TEST_F(Service, ARequestThatFollowsItsConnectionLateIsStillAnswered) {
    constexpr auto SlowFrames = 2s;
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)))};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    ASSERT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
    std::this_thread::sleep_for(SlowFrames);

    const std::string_view request = "GET /geoip/json/ HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    // Without MSG_NOSIGNAL, a connection the server had closed by now could end the whole test
    // program with SIGPIPE; this way send returns -1 and the check fails.
    ASSERT_EQ(send(socket, request.data(), request.size(), MSG_NOSIGNAL), ssize_t(request.size()));
    std::string answer(64, '\0');
    // recv gives -1 on failure, which would be a huge size for resize; as 0 it leaves an empty
    // answer that fails the check below.
    answer.resize(std::max<ssize_t>(recv(socket, answer.data(), answer.size(), 0), 0));
    close(socket);
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
}

TEST_F(Service, WhatWasAnsweredSurvivesAKillAndATerminationIsClean) {
    const TemporaryDirectory data;
    ServerProcess doomed(data.Path());
    url = doomed.Url();
    const Player player = NewGuest();
    ASSERT_EQ(Earn(player, 70), 200);
    // SIGKILL leaves the process no moment to save anything, so the coins must have been written
    // before the 200 was sent.
    doomed.End(SIGKILL);

    ServerProcess successor(data.Path());
    // The new process has a port of its own, but the player's id and token still hold, since both
    // processes use the same data directory.
    url = successor.Url();
    EXPECT_EQ(Coins(player), 70);
    // A wait status of 0 means a normal exit with code 0; a process that died of the signal itself
    // would give 15.
    EXPECT_EQ(successor.End(SIGTERM), 0);
}

}  // namespace
}  // namespace velmora::server
