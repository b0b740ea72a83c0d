/*
 * Runs a real server for the test, sees its requests before the service does and drives the game's
 * frames until answers are in. The constructor starts the server and points the game's settings at
 * its URL once, so later starts must come back on the same port; between a stop and a start a
 * PortHold keeps it. The server calls Intercept, which shares the request log, the injected
 * answers and the stall with the test under lock_. A stall is released before the server is taken
 * down.
 */
#include "support/backend_test.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/api/user_login.h"
#include "engine/net/http_transport.h"
#include "foundation/settings/application_settings.h"

namespace velmora {
namespace {

/// Where the tests' servers listen.
const std::string Host = server::ServerOptions{}.host;

// Gives a bound socket that the caller must close, or throws and leaves none open.
int BoundSocket(const std::string& host, int port, int type, bool shared) {
    const int socket = ::socket(AF_INET, type, 0);
    const int on = 1;
    if (shared) setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    // The host must be a dotted IPv4 address, for inet_pton resolves no names.
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (socket >= 0) close(socket);
        throw std::runtime_error(fmt::format("Port {} was taken while its server was stopped", port));
    }
    return socket;
}

}  // namespace

// The stream socket shares its address as the service's does: the service's connections that linger after the stop
// do not keep the hold out, nor does the hold keep the service out when it starts again. The kernel gives a bound
// port to no socket that asks it for any port, which is how the tests beside take theirs.
PortHold::PortHold(int port)
    : stream_(BoundSocket(Host, port, SOCK_STREAM, true)), datagrams_(BoundSocket(Host, port, SOCK_DGRAM, false)) {}

PortHold::~PortHold() {
    ReleaseDatagrams();
    close(stream_);
}

void PortHold::ReleaseDatagrams() {
    // The exchange leaves -1 behind, so the destructor closes nothing after an earlier release. A
    // second close could hit a descriptor that has since been given to something else.
    if (datagrams_ >= 0) close(std::exchange(datagrams_, -1));
}

BackendTest::BackendTest(std::shared_ptr<const server::ServedContent> content) {
    StartServer(std::move(content));
    foundation::NimbelApplicationSettings::Override("PLATFORM_SERVICES_API_URL", url_);
}

BackendTest::~BackendTest() {
    Release();
    server_.reset();
}

void BackendTest::StartServer(std::shared_ptr<const server::ServedContent> content) {
    if (server_) StopServer();
    // On the first start there is no hold, and port_ is still 0.
    if (stoppedPort_) stoppedPort_->ReleaseDatagrams();
    server_.emplace(server::ServerOptions{.dataDirectory = ServerDirectory(),
                                          .port = port_,
                                          .content = std::move(content),
                                          .intercept = std::bind_front(&BackendTest::Intercept, this)});
    // The stream hold goes only when the server has been made, so the port is at no moment free
    // for others.
    stoppedPort_.reset();
    port_ = server_->Port();
    url_ = server_->Url();
}

void BackendTest::StopServer() {
    Release();
    // A second stop ends here and leaves the first one's hold in place.
    if (!server_) return;
    server_.reset();
    // The hold can bind only after the server has gone, as its datagram socket does not share the
    // port.
    stoppedPort_.emplace(port_);
}

void BackendTest::WipeServer() {
    StopServer();
    std::filesystem::remove_all(ServerDirectory());
    StartServer();
}

void BackendTest::Inject(std::string pathEnding, int status, std::string body, int times) {
    const std::lock_guard guard(lock_);
    // The newest injection is found first. After a 500 and then a 200 for the same ending, each
    // with times 1, the first request gets 200 and the second 500.
    injections_.push_front({std::move(pathEnding), {server::Status(status), std::move(body)}, times});
}

void BackendTest::Stall(std::string pathEnding) {
    const std::lock_guard guard(lock_);
    // There is one stalled ending at a time, so a new one lets go the requests that only the
    // former held.
    stalled_ = std::move(pathEnding);
    stallChanged_.notify_all();
}

std::vector<server::Request> BackendTest::Requests(std::string_view pathEnding) const {
    const std::lock_guard guard(lock_);
    auto matching = requests_;
    std::erase_if(matching, [&](const server::Request& request) { return !request.path.ends_with(pathEnding); });
    return matching;
}

std::optional<server::Response> BackendTest::Intercept(const server::Request& request) {
    std::unique_lock guard(lock_);
    // Recorded before the wait, so that a test can see a request that is still stalled.
    requests_.push_back(request);
    // The wait gives up lock_ while it sleeps, so the test can go on calling Inject and Release.
    // Answers are looked up afterwards, so one injected during the stall still counts.
    stallChanged_.wait(guard, [&] { return stalled_.empty() || !request.path.ends_with(stalled_); });

    for (Injection& injection : injections_) {
        if (injection.times == 0 || !request.path.ends_with(injection.pathEnding)) continue;
        // With times 2 the count goes to 1 and then 0, and the third request passes this entry by.
        // Always is left as it is.
        if (injection.times != Always) --injection.times;
        return injection.response;
    }
    return std::nullopt;
}

void BackendTest::StepWithAnswers() {
    // Frames take far less real time than they stand for, so without this wait the frame limit in
    // Run could pass before a real answer came.
    net::HttpTransport::Get().WaitForAnswers();
    Step();
}

void BackendTest::Settle() {
    while (net::HttpTransport::Get().IsBusy()) StepWithAnswers();
}

std::optional<Error> BackendTest::Run(const Observable<Unit>& stream) {
    constexpr int FrameLimit = 60s / FrameTime;

    CompositeDisposable waiting;
    std::optional<Error> failure;
    // The subscription is disposed at the end of the stream, whether by completion or by error;
    // only an error fills `failure`.
    const auto subscription = stream.Subscribe(waiting, [] {}, [&](const Error& error) { failure = error; });
    for (int frame = 0; !subscription.IsDisposed(); ++frame) {
        // The limit is 60 s / 20 ms = 3000 frames, counted in the world's time and not in real
        // time.
        if (frame == FrameLimit) throw TimeoutException("The stream did not end");
        StepWithAnswers();
    }
    return failure;
}

std::string BackendTest::CreateGuest() {
    return Await(backend::UserLoginProvider::LoggedInUserService()->GetUserCredential()).userId;
}

std::string BackendTest::LogIn(const std::string& nickname) {
    const auto id = CreateGuest();
    Await(backend::UserLoginProvider::LoggedInUserService()->LogInWithCustomEmailCredential(nickname));
    return id;
}

}  // namespace velmora
