/*
 * Drives the reactive web client end to end: building URLs, masking logs, retrying, timing out,
 * refusing redirects and running proxies. Most sends go to the fixture's local HTTP server; a test
 * seeds an answer with Inject or holds it with Stall, runs the send with Await or Settle, then
 * compares the requests received and the lines logged. Where a failure or a certificate callback
 * has to be produced on demand, a lambda stands in for the transport. The redirect test starts an
 * openssl process as its https peer, since it needs an answer that points from https to cleartext.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "backend/platform/authorization.h"
#include "backend/platform/platform_services_provider.h"
#include "engine/core/files.h"
#include "engine/net/http_transport.h"
#include "support/backend_test.h"

namespace velmora::backend {
namespace {

using namespace testing;

class Web : public BackendTest {
protected:
    // Being a vector itself, the logger can be handed straight to the matchers as *log. The first
    // argument of Write is dropped, so expectations cover message text alone.
    struct Lines final : ILogger, std::vector<std::string> {
        void Write(std::string_view, std::string_view message) override { emplace_back(message); }
    };

    struct AcceptAll final : ICertificateHandler {
        bool ValidateCertificate(std::string_view) override { return true; }
    };

    HttpWebRequest Get(const std::string& path) { return client.Get(ServerUrl() + path); }

    // Must stay declared above client: members are initialised in declaration order, and client's
    // initialiser reads this pointer.
    std::shared_ptr<Lines> log = std::make_shared<Lines>();
    ReactiveWebClient client{{.logger = log}};
};

// The value ":scope" put in for provider becomes %3Ascope, so the later replacement of scope
// touches the query placeholder and not the text just inserted. Likewise "%41" turns into %2541,
// which decodes back to the literal "%41". The port ":80" is not mistaken for a placeholder
// either. Names work with or without the leading colon.
TEST_F(Web, ValuesAreEncodedOnceAndNeverTakenForPlaceholders) {
    const auto request = client.Get("http://host:80/:provider/:providerUserId?scope=:scope")
                             .ReplacePathParam("provider", ":scope")
                             .ReplacePathParam(":providerUserId", "a/b %41")
                             .ReplacePathParam("scope", "x&y=é")
                             .AddQueryParam("r", "stale")
                             .AddQueryParam("s", "#")
                             .AddQueryParam("r", "a:1,2-b:3");
    // The second r overwrites "stale" but keeps its place ahead of s. Colons and commas stay
    // readable in a query value, while "#" has to become %23 or it would start the fragment.
    EXPECT_EQ(request.GetAbsUrl(), "http://host:80/%3Ascope/a%2Fb%20%2541?scope=x%26y%3D%C3%A9&r=a:1,2-b:3&s=%23");
    EXPECT_THROW(request.ReplacePathParam("userId", "u"), PathParamInUrlNotFoundException);
}

TEST_F(Web, TheLogRepeatsTheExchangeWithoutItsSecrets) {
    // 429 has no name in the client's table, so the number is printed where the name would go,
    // giving "429 429". Compare "404 NotFound" in the SendAsync test.
    Inject("/x", 429, R"({"deep":[{"accessToken":"t"}],"n":1})");
    const auto url = ServerUrl() + "/x";
    const auto sending = client.Post(url).AddBearerAuthentication("t").Send(R"({"email":"e","Password":"p"})");
    EXPECT_THAT([&] { Await(sending); },
                ThrowsMessage<HttpWebResponseError>(
                    StartsWith("The request to " + url + " failed with the following error: 429 429 :{")));

    // Keys are matched without regard to case, as "Password" shows, and only the value is
    // replaced; the email stays legible.
    const std::string masked = R"({"email":"e","Password":"***"})";
    EXPECT_THAT(
        *log, ElementsAre("[REQ]>>> POST -> " + url + "\n--------HEADERS--------\nAuthorization : ***\n" +
                              "\n--------PAYLOAD----------\n" + masked + "\n\n--------CURL CMD----------\n" +
                              "curl -X POST " + url +
                              R"( -H "Authorization : ***" -H "Content-Type: application/json" -d ')" + masked + "'\n",
                          "[RES]<<< POST -> " + url + "\n-----STATUS-CODE------\n429 429\n--------BODY----------\n" +
                              R"({"deep":[{"accessToken":"***"}],"n":1})" + "\n\n"));
    // Masking applies to the logged copy; the server still receives the real password.
    EXPECT_THAT(Requests().at(0).body, HasSubstr(R"("Password":"p")"));
    EXPECT_EQ(StatusName(401), "Unauthorized");
}

TEST_F(Web, AnErrorShowsTheBodyMaskedAsTheLogDoes) {
    Inject("/x", 500, R"({"user":{"refreshToken":"r-secret"},"password":"p-secret","reason":"full"})");
    try {
        Await(Get("/x").Send());
        ADD_FAILURE() << "The request went through";
    } catch (const HttpWebResponseError& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr(R"("reason":"full")"), Not(HasSubstr("-secret"))));
        EXPECT_THAT(error.response.body, HasSubstr("r-secret"));
    }
}

TEST_F(Web, RetriesWaitOnRealTimeAndAreSpentOnce) {
    Inject("/x", 503);
    // Stops scaled time. A retry delay measured on that clock would not elapse, so finishing at
    // all shows that the wait follows the real clock.
    Time::SetScale(0);
    const auto sending = Get("/x").SetRetries(2, 1s, HttpStatusCode::Any500).Send();
    EXPECT_THROW(Await(sending), HttpWebResponseError);
    // Two retries of 1 s each lie between the first attempt and the final failure.
    EXPECT_GE(Time::Now(Clock::Real), 2s);
    EXPECT_THAT(*log, Contains("Retrying request in 1000 ms... (2/2)"));
    EXPECT_THROW(Await(sending), HttpWebResponseError);
    // The first Await makes one attempt and two retries, 3 requests. Awaiting the same observable
    // again sends anew but finds the retries used up, adding 1, hence 4.
    EXPECT_EQ(Requests("/x").size(), 4u);

    // The failure for /y is outside Any500, so neither retry is used.
    EXPECT_THROW(Await(Get("/y").SetRetries(2, 1s, HttpStatusCode::Any500).Send()), HttpWebResponseError);
    EXPECT_EQ(Requests("/y").size(), 1u);
}

TEST_F(Web, AMissingServerIsANetworkErrorUnderItsDottedName) {
    StopServer();
    // Unknown is the status that makes a network failure eligible for retry. Subscribing without
    // an error handler sends the final exception to the fixture, where TakeExceptions picks it up.
    Get("/x").SetRetries(1, 0s, HttpStatusCode::Unknown).Send().Subscribe(subscriptions);
    Settle();
    Step(2);
    Settle();
    EXPECT_THAT(TakeExceptions(), ElementsAre(StartsWith("Velmora.Web.Client.Error.NetworkException")));
    // One line for the first attempt and one for its single retry.
    EXPECT_THAT(*log, Contains("Could not reach " + ServerUrl() + "/x .Check connection.").Times(2));
}

TEST_F(Web, AFailureOfAnotherKindIsLoggedAsUnknownAndPassedOn) {
    // The client is local to the lambda and gone before the observable is awaited, so a send has
    // to keep alive whatever it needs from its client.
    const auto sendThrough = [&](EngineWebRequestService::Transport transport) {
        ReactiveWebClient other{{.requestService = std::make_shared<EngineWebRequestService>(std::move(transport))}};
        return other.Get(ServerUrl() + "/x").Send();
    };
    // A transfer failure is the expected kind: it is translated to NetworkException and leaves no
    // error entry.
    EXPECT_THROW(Await(sendThrough([](auto) { return rx::Throw<net::HttpResponse>(net::HttpTransferException()); })),
                 NetworkException);
    EXPECT_THAT(Logged(LogType::Error), IsEmpty());

    // A transport that completes without a response still has to fail the send, or the caller
    // would wait for an answer that cannot come.
    EXPECT_THROW(Await(sendThrough([](auto) { return rx::Empty<net::HttpResponse>(); })), net::HttpTransferException);
    EXPECT_THAT(Logged(LogType::Error), ElementsAre("Unknown Request error"));

    // An exception the client does not recognise reaches the caller with its type unchanged, and
    // the log records that type and message as JSON.
    const auto broken = [](auto) { return rx::Throw<net::HttpResponse>(InvalidOperationException("No transfers")); };
    EXPECT_THROW(Await(sendThrough(broken)), InvalidOperationException);
    EXPECT_EQ(
        Logged(LogType::Error).back(),
        "Unknown error: {\n  \"type\": \"Velmora.InvalidOperationException\",\n  \"message\": \"No transfers\"\n}");
    EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(Web, AStalledRequestStallsNoFrameAndTimesOut) {
    Stall("/geoip/json/");
    // Stepping until the server has seen the request makes sure the stall is really in effect
    // before the 100 frames run. If the transfer blocked the frame loop, those steps could not
    // finish.
    const auto& answers = Record(Get("/geoip/json/").Send());
    while (Requests().empty()) Step();
    Step(100);
    EXPECT_TRUE(net::HttpTransport::Get().IsBusy());
    Release();
    Settle();
    EXPECT_THAT(answers, SizeIs(1));

    // The server holds this answer and nothing releases it before the Await, so the 1 s timeout is
    // what ends the send, surfacing as a NetworkException.
    Stall("/x");
    EXPECT_THROW(Await(Get("/x").Timeout(1s).Send()), NetworkException);
}

TEST_F(Web, AnswersWaitedForArriveInTheOrderTheyWereAskedFor) {
    Stall("/slow");
    Inject("/slow", 200, "slow");
    Inject("/fast", 200, "fast");
    // Merge passes answers on as they arrive, so the recorded order is the order in which the
    // client delivers them, not one imposed by the operator.
    const auto& answers = Record(Get("/slow").Send().Merge(Get("/fast").Send()));
    // Disposed in the same statement, before any frame runs; the request must not reach the
    // server.
    Get("/abandoned").Send().Subscribe(subscriptions).Dispose();
    // Release has to come from another thread because Settle occupies this one. The thread waits
    // until both requests have arrived, then 20 ms more to give the fast answer time to come back
    // first. The jthread joins at the end of the test.
    const std::jthread releaser([&] {
        while (Requests().size() < 2) std::this_thread::yield();
        std::this_thread::sleep_for(20ms);
        Release();
    });
    Settle();
    EXPECT_THAT(answers, ElementsAre(Field(&HttpWebResponse::body, "slow"), Field(&HttpWebResponse::body, "fast")));
    EXPECT_THAT(Requests("/abandoned"), IsEmpty());
}

TEST_F(Web, RawDataAndHeadersComeOnlyWhenAskedFor) {
    // Asking for raw data moves the payload to rawData and leaves body empty; without the request,
    // rawData and headers are unset.
    const auto picture = Await(Get("/pictures/tuskaroo.png").RequireRawData().RequireHeaders().Send());
    EXPECT_EQ(picture.body, "");
    EXPECT_THAT(picture.rawData.value(), StartsWith("\x89PNG"));
    EXPECT_THAT(picture.headers.value(), Contains(Pair("Content-Type", "image/png")));

    const auto plain = Await(Get("/geoip/json/").Send());
    // The geoip answer is a JSON object, so reading it as an array yields nothing instead of
    // throwing.
    EXPECT_FALSE(plain.rawData || plain.headers || plain.BodyAsJsonArray());
    EXPECT_TRUE(plain.BodyAsJsonObject());
}

TEST_F(Web, WhatCannotBeSentSafelyIsNotSent) {
    EXPECT_THROW(Await(client.Get("file:///etc/passwd").Send()), Exception);
    // CR LF inside the token would end the Authorization line and begin a second header.
    EXPECT_THROW(Await(Get("/x").AddBearerAuthentication("t\r\nEvil: 1").Send()), NetworkException);
    EXPECT_THROW(Await(Get("/x").Method(HttpMethod::Patch).Send()), HttpMethodNotSupportedException);
    // A certificate handler has no meaning on the cleartext test server, so the send is refused
    // rather than the handler being ignored.
    EXPECT_THROW(Await(Get("/x").SetCertificateHandler(std::make_shared<AcceptAll>()).Send()), NetworkException);
    EXPECT_THAT(Requests(), IsEmpty());
}

/// An https server made of the openssl tool, whose every answer is the file that the path names.
class HttpsSite {
public:
    // Serves as both the file name in the temporary folder and the path in Url(), which have to
    // match for the tool to find the answer.
    static constexpr std::string_view Page = "away";

    explicit HttpsSite(const std::string& redirectTo) {
        const auto folder = directory_.Path().string();
        // With -HTTP the tool sends the file unchanged, so the file must hold the complete
        // response, status line and headers included.
        WriteFileAtomically(directory_.Path() / Page,
                            fmt::format("HTTP/1.1 307 Temporary Redirect\r\nLocation: {}\r\nContent-Length: 0\r\n"
                                        "Connection: close\r\n\r\n",
                                        redirectTo));
        port_ = FreePort();
        // Creates a throwaway self-signed certificate, then starts the server in the background
        // and stores its process id for the destructor. The && chain keeps the server from
        // starting if the certificate step fails, and system() then returns non-zero. Doubled
        // braces are fmt's escape for the literal ones that group the shell commands.
        isRunning_ = std::system(fmt::format("cd '{0}' && openssl req -x509 -newkey ec -pkeyopt "
                                             "ec_paramgen_curve:prime256v1 -nodes -keyout key.pem -out cert.pem "
                                             "-subj /CN=127.0.0.1 -days 1 > /dev/null 2>&1 && "
                                             "{{ openssl s_server -quiet -HTTP -accept 127.0.0.1:{1} -cert cert.pem "
                                             "-key key.pem > /dev/null 2>&1 & echo $! > pid; }}",
                                             folder, port_)
                                     .c_str()) == 0;
        // The shell returns before the server is ready, so poll for up to 500 times 10 ms, about 5
        // s.
        for (int i = 0; isRunning_ && !IsListening() && i < 500; ++i) std::this_thread::sleep_for(10ms);
    }
    // There is no pid file if the certificate step failed, and then nothing to stop. The body runs
    // before directory_ is destroyed, so the file is still readable here.
    ~HttpsSite() {
        if (const auto pid = ReadFile(directory_.Path() / "pid")) kill(std::stoi(*pid), SIGTERM);
    }

    bool IsRunning() const { return isRunning_ && IsListening(); }
    std::string Url() const { return fmt::format("https://127.0.0.1:{}/{}", port_, Page); }

private:
    static sockaddr_in Address(int port) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        return address;
    }
    // Binding to port 0 lets the kernel pick a free port, and getsockname reads back which one.
    // The probe is closed so that the openssl process can bind it.
    static int FreePort() {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Address(0);
        socklen_t size = sizeof address;
        bind(probe, reinterpret_cast<const sockaddr*>(&address), size);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
        close(probe);
        return ntohs(address.sin_port);
    }
    // A completed TCP connect is the test; no TLS handshake takes place.
    bool IsListening() const {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = Address(port_);
        const bool isListening = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        close(probe);
        return isListening;
    }

    TemporaryDirectory directory_;
    int port_ = 0;
    bool isRunning_ = false;
};

// The tool answers GET alone; a POST would follow the same redirect with its body.
TEST_F(Web, ARedirectNeverLeavesHttps) {
    const HttpsSite site(ServerUrl() + "/cleartext");
    if (!site.IsRunning()) GTEST_SKIP() << "The openssl tool is missing";

    // AcceptAll lets the self-signed certificate through, so that the redirect is what fails the
    // send.
    EXPECT_THROW(Await(client.Get(site.Url()).SetCertificateHandler(std::make_shared<AcceptAll>()).Send()),
                 NetworkException);
    // A timeout would also raise NetworkException; the time limit tells a prompt refusal from a
    // stalled transfer.
    EXPECT_LT(Time::Now(Clock::Real), 5s);
    EXPECT_THAT(Requests("/cleartext"), IsEmpty());
}

/// Puts "a" on the bearer token.
struct StreamStamp final : IRequestProxy {
    Observable<Unit> Proxy(const IHttpWebRequest& request) override {
        request.AddBearerAuthentication("a");
        // The emitted Unit is the signal to go on; a request proxy that completes without one
        // fails the send.
        return rx::Return();
    }
};

/// Adds "b" to whatever bearer token there is.
struct TaskStamp final : IRequestProxyAsync {
    Task<> Proxy(const IHttpWebRequest& request) override {
        const auto& headers = request.GetHeaders();
        const auto bearer = std::ranges::find(headers, "Authorization", &NamedTexts::value_type::first);
        // substr(7) cuts off "Bearer ", so "Bearer a" gives "a" and the new token is "ab". Run
        // before StreamStamp instead, this would set "b" and then be overwritten with "a", which
        // is how the token reveals the order.
        request.AddBearerAuthentication((bearer == headers.end() ? "" : bearer->second.substr(7)) + "b");
        return Done();
    }
    static Task<> Done() { co_return; }
};

/// Answers twice; the second answer counts.
struct Rewrite final : IResponseProxy {
    Observable<HttpWebResponse> Proxy(const IHttpWebRequest&, HttpWebResponse response) override {
        return rx::Return(HttpWebResponse{response.statusCode, "first"})
            .Concat(rx::Return(HttpWebResponse{response.statusCode, "second"}));
    }
};

TEST_F(Web, ProxiesOfBothFormsRunInTheOrderGivenAndAResponseProxysLastAnswerIsTheAnswer) {
    const auto stamped = ReactiveWebClientBuilder::New()
                             .AddRequestProxy(std::make_shared<StreamStamp>())
                             .AddRequestProxy(std::make_shared<TaskStamp>())
                             .WithResponseProxy(std::make_shared<Rewrite>())
                             .Build();
    const auto url = ServerUrl() + "/geoip/json/";
    EXPECT_EQ(Await(stamped->Get(url).Send()).body, "second");
    EXPECT_EQ(Requests().back().bearerToken, "ab");

    // A request's own proxies follow the client's, and a wrapper without a proxy lets the answer through.
    const auto answer = Await(stamped->Get(url)
                                  .SetRequestProxy(std::make_shared<StreamStamp>())
                                  .SetResponseProxy(std::make_shared<ResponseProxyWrapper>(nullptr))
                                  .Send());
    // The client's proxies produce "ab" first and the request's StreamStamp then overwrites it
    // with "a"; the reverse order would leave "ab".
    EXPECT_EQ(Requests().back().bearerToken, "a");
    // The plain text "second" would not parse as JSON, so the request's response proxy has
    // replaced the client's Rewrite rather than joined it.
    EXPECT_TRUE(answer.BodyAsJsonObject());
}

TEST_F(Web, AProxyThatFailsOrEndsEmptyFailsTheSendAndNothingAfterItRuns) {
    struct Silent final : IRequestProxy {
        Observable<Unit> Proxy(const IHttpWebRequest&) override { return rx::Empty<Unit>(); }
    };
    struct Late final : IResponseProxy {
        Observable<HttpWebResponse> Proxy(const IHttpWebRequest&, HttpWebResponse) override {
            return rx::Throw<HttpWebResponse>(TimeoutException("late"));
        }
    };
    EXPECT_THROW(Await(Get("/x").SetRequestProxy(std::make_shared<Silent>()).Send()), InvalidOperationException);
    EXPECT_THAT(Requests(), IsEmpty());
    // Request proxies run before the request is logged, so a failure there leaves no trace of an
    // exchange.
    EXPECT_THAT(*log, IsEmpty());

    EXPECT_THROW(Await(Get("/x").SetResponseProxy(std::make_shared<Late>()).Send()), TimeoutException);
    EXPECT_THAT(Requests(), SizeIs(1));
    // The request was sent and logged, but the response entry is written only after the response
    // proxy succeeds.
    EXPECT_THAT(*log, ElementsAre(StartsWith("[REQ]>>> GET")));
}

TEST_F(Web, AnEmptyLoggerHearsNothingEvenWhenItWouldListen) {
    // Overrides Write to record, so a single call would show up. The client must recognise the
    // EmptyLogger base and skip logging altogether.
    struct Eavesdropper final : EmptyLogger, std::vector<std::string> {
        void Write(std::string_view, std::string_view message) override { emplace_back(message); }
    };
    const auto eavesdropper = std::make_shared<Eavesdropper>();
    Inject("/x", 503);
    // Two phases cover both failure paths: first no server, for the network error and its retry,
    // then a restarted one that answers 503.
    StopServer();
    const ReactiveWebClient quiet{{.logger = eavesdropper}};
    const auto url = ServerUrl() + "/x";
    EXPECT_THROW(Await(quiet.Get(url).SetRetries(1, 0s, HttpStatusCode::Any500).Send()), NetworkException);
    StartServer();
    EXPECT_THROW(Await(quiet.Post(url).SetRetries(1, 0s, HttpStatusCode::Any500).Send(R"({"password":"p"})")),
                 HttpWebResponseError);
    EXPECT_THAT(Requests("/x"), SizeIs(2));
    EXPECT_THAT(*eavesdropper, IsEmpty());

    // A client made without a logger gets an empty one.
    EXPECT_THROW(Await(ReactiveWebClient::Create()->Get(url).Send()), HttpWebResponseError);
}

TEST_F(Web, ATaskSendRunsTheSamePipelineWhenAwaited) {
    Inject("/x", 404, "gone");
    const auto url = ServerUrl() + "/x";
    auto sending = client.Post(url).SendAsync(R"({"a":1})");
    // The task is lazy: creating it sends nothing until it is awaited.
    EXPECT_THAT(Requests(), IsEmpty());
    EXPECT_THAT([&] { Await(std::move(sending).ToObservable()); },
                ThrowsMessage<HttpWebResponseError>(EndsWith("404 NotFound :gone")));
    EXPECT_EQ(Requests("/x").at(0).body, R"({"a":1})");
    EXPECT_THAT(*log, ElementsAre(StartsWith("[REQ]>>> POST"), StartsWith("[RES]<<< POST")));
    EXPECT_TRUE(Await(Get("/geoip/json/").SendAsync().ToObservable()).BodyAsJsonObject());
}

TEST_F(Web, ACertificateIsJudgedByTheRequestsHandlerAndOtherwiseByTheSystem) {
    struct Judge final : ICertificateHandler, std::vector<std::string> {
        bool ValidateCertificate(std::string_view certificate) override {
            emplace_back(certificate);
            return certificate == "trusted";
        }
    };
    /// Keeps the exchanges its default transport is asked for, and answers each at once.
    struct Recording final : ReactiveWebClientBuilder {
        // Shared with the service's lambda, which holds its own reference, so recorded transfers
        // remain visible through the builder after Build().
        std::shared_ptr<std::vector<net::HttpRequest>> transfers = std::make_shared<std::vector<net::HttpRequest>>();

        std::shared_ptr<IRequestService> DefaultRequestService() const override {
            return std::make_shared<EngineWebRequestService>([transfers = transfers](net::HttpRequest transfer) {
                transfers->push_back(std::move(transfer));
                return rx::Return(net::HttpResponse{.status = 200});
            });
        }
    };
    Recording builder;
    const auto web = builder.Build();
    const auto judge = std::make_shared<Judge>();
    // Uses https because a certificate handler on a cleartext URL is refused before the transport
    // is reached.
    Await(web->Get("https://elsewhere/x").SetCertificateHandler(judge).Send());
    Await(web->Get("https://elsewhere/y").Send());

    const auto& transfers = *builder.transfers;
    ASSERT_THAT(transfers, SizeIs(2));
    // Calling the callback by hand stands in for the TLS layer and shows that it forwards the
    // certificate and returns the handler's verdict.
    EXPECT_TRUE(transfers[0].acceptCertificate("trusted"));
    EXPECT_FALSE(transfers[0].acceptCertificate("forged"));
    EXPECT_THAT(*judge, ElementsAre("trusted", "forged"));
    // An empty callback means no override, leaving the decision to the system's own check.
    EXPECT_FALSE(transfers[1].acceptCertificate);

    // A transport given to the builder takes the place of the default one.
    EXPECT_THROW(Await(builder.WithRequestService(std::make_shared<EngineWebRequestService>())
                           .Build()
                           ->Get(ServerUrl() + "/x")
                           .Method(HttpMethod::Patch)
                           .Send()),
                 HttpMethodNotSupportedException);
    EXPECT_THAT(transfers, SizeIs(2));
}

TEST_F(Web, FeatureServicesOutliveTheRootAndTheLocator) {
    EXPECT_THROW(PlatformServices::Instance(), PlatformServicesInitializationException);
    const auto geoip = PlatformServicesProvider::GetPlatformServices()->Geoip();
    // Drops the locator's registrations while geoip is still held here.
    Provider::Flush();

    const auto other = ScriptableUserCredentials{.accessToken = "mine"}.WebClient();
    EXPECT_THROW(PlatformServices::With("http://elsewhere", "", other), PlatformServicesInitializationException);
    // The root still exists at this point, so a call with another address and client hands back
    // the same feature service.
    EXPECT_EQ(PlatformServices::With("http://elsewhere", "g", other)->Geoip(), geoip);
    PlatformServices::Destroy();
    // Still reaches the test server after Destroy, so the service holds its own client and address
    // and does not go through the root.
    EXPECT_EQ(Await(geoip->SynchronizeGeoipInformation()).ip, "127.0.0.1");

    Await(other->Get(ServerUrl() + "/geoip/json/").Send());
    // The credentials' access token travels as the bearer token of the client built from them.
    EXPECT_EQ(Requests().back().bearerToken, "mine");
}

}  // namespace
}  // namespace velmora::backend
