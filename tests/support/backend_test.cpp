#include "support/backend_test.h"

#include "backend/api/user_login.h"
#include "engine/net/http_transport.h"
#include "foundation/settings/application_settings.h"

namespace velmora {

BackendTest::BackendTest() {
    StartServer();
    foundation::NimbelApplicationSettings::Override("PLATFORM_SERVICES_API_URL", url_);
}

BackendTest::~BackendTest() { StopServer(); }

void BackendTest::StartServer(std::shared_ptr<const server::ServedContent> content) {
    server_.emplace(server::ServerOptions{.dataDirectory = ServerDirectory(),
                                          .port = port_,
                                          .content = std::move(content),
                                          .intercept = std::bind_front(&BackendTest::Intercept, this)});
    port_ = server_->Port();
    url_ = server_->Url();
}

void BackendTest::StopServer() {
    Release();
    server_.reset();
}

void BackendTest::WipeServer() {
    StopServer();
    std::filesystem::remove_all(ServerDirectory());
    StartServer();
}

void BackendTest::Inject(std::string pathEnding, int status, std::string body, int times) {
    const std::lock_guard guard(lock_);
    injections_.push_front({std::move(pathEnding), {server::Status(status), std::move(body)}, times});
}

void BackendTest::Stall(std::string pathEnding) {
    const std::lock_guard guard(lock_);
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
    requests_.push_back(request);
    stallChanged_.wait(guard, [&] { return stalled_.empty() || !request.path.ends_with(stalled_); });

    for (Injection& injection : injections_) {
        if (injection.times == 0 || !request.path.ends_with(injection.pathEnding)) continue;
        if (injection.times != Always) --injection.times;
        return injection.response;
    }
    return std::nullopt;
}

void BackendTest::StepWithAnswers() {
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
    const auto subscription = stream.Subscribe(waiting, [] {}, [&](const Error& error) { failure = error; });
    for (int frame = 0; !subscription.IsDisposed(); ++frame) {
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
