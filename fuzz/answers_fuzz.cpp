// The back-end client reading whatever a server answers: each request of the input's one or two operations gets the
// next of its answers, a status and a body. A failed stream is a fine outcome; a crash, a hang or an exception that
// escapes the client is a fault.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <deque>
#include <mutex>

#include "backend/api/user_login.h"
#include "backend/configuration/ab_tester.h"
#include "backend/configuration/geoip.h"
#include "backend/configuration/remote_configurations.h"
#include "backend/platform/platform_services.h"
#include "backend/platform/platform_services_provider.h"
#include "backend/purchases/purchase_service.h"
#include "backend/resources/user_resources.h"
#include "backend/users/users_service.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/device/protected_storage.h"
#include "engine/net/http_transport.h"
#include "engine/scene/world.h"
#include "foundation/locator/provider.h"
#include "foundation/settings/application_settings.h"
#include "server/rest/exchange.h"
#include "server/server.h"

using namespace velmora;
using namespace velmora::backend;

namespace {

using Step = std::function<Observable<Unit>(PlatformServices&)>;

// Each entry starts one client call and narrows its result to a stream of Unit, so that the loop
// below can run them all alike. The input picks entries by index within the list's size, so
// changing the list's order or length changes what a saved input runs.
const std::vector<Step> Operations{
    [](auto&) { return UserLoginProvider::LoggedInUserService()->GetUserCredential().AsUnit(); },
    [](auto&) { return UserLoginProvider::LoggedInUserService()->LogInWithCustomEmailCredential("Ada"); },
    [](auto& root) { return root.UserResources()->SyncUserResources("u1").AsUnit(); },
    [](auto& root) { return root.UserResources()->SyncResourcesConfigurations(); },
    [](auto& root) { return root.UserResources()->ModifyResource({{"Coins", 5}, "increment"}, "u1"); },
    [](auto& root) { return root.Purchases()->InitializePurchases("u1"); },
    [](auto& root) { return root.Purchases()->Exchange("u1", "hat").AsUnit(); },
    [](auto& root) {
        return root.RemoteConfigurations()->SyncConfigurations("u1", PlatformType::Android, "1.0", "DE", "").AsUnit();
    },
    [](auto& root) { return root.Geoip()->SynchronizeGeoipInformation().AsUnit(); },
    [](auto& root) {
        return root.AbTester()->PostulateUser("u1", "1.0", "de", "DE", true, TargetPlatform::Android).AsUnit();
    },
    [](auto& root) { return root.Users()->RefreshUserAccessToken(); },
    [](auto& root) { return root.Users()->GetUserIdFromIdentity("email", "a@b.c").AsUnit(); },
};

/// The answers of the current input, handed out on the server's threads.
struct Answers {
    std::mutex lock;
    std::deque<server::Response> left;

    // The server calls this for each request. Taking the front answer and removing it happen under
    // one lock, so two requests at once cannot get the same answer. With two answers queued, the
    // third request gets the refusal.
    std::optional<server::Response> Next(const server::Request&) {
        const std::scoped_lock guard(lock);
        // Past the input every request is refused, which no client retries.
        if (left.empty()) return server::Response{server::Status::BadRequest, "{}"};
        auto answer = std::move(left.front());
        left.pop_front();
        return answer;
    }
};

struct Harness {
    Harness() { Log::SetConsoleFilter(LogType::Exception); }

    /// Each input begins as a player who has never played. Needs the input's world.
    void Forget() {
        // The folder is emptied before the two stores open their files in it, so neither finds
        // what an earlier input saved. It lies beside the server's own folder, which stays
        // untouched.
        const auto player = directory.Path() / "player";
        std::filesystem::remove_all(player);
        std::filesystem::create_directories(player);
        DataDirectory::Set(player);
        Preferences::Open(player / "preferences.json");
        ProtectedStorage::Open(player / "protected", server.Url());
    }

    // The order of these members matters: the server is given a path inside the directory and a
    // pointer to the answers, so both are built before it and destroyed after it.
    TemporaryDirectory directory;
    Answers answers;
    server::Server server{
        {.dataDirectory = directory.Path() / "server", .intercept = std::bind_front(&Answers::Next, &answers)}};
};

// At 20 ms a step, 2000 frames give an operation 40 seconds of the world's time before it counts
// as hung.
constexpr int FrameLimit = 2000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first input and kept, so the server starts only once. What one input leaves
    // behind has to be cleared by hand, here and in Forget.
    static Harness harness;
    FuzzedDataProvider input(data, size);
    std::vector<std::size_t> chosen(input.ConsumeIntegralInRange(1, 2));
    for (auto& operation : chosen) operation = input.ConsumeIntegralInRange<std::size_t>(0, Operations.size() - 1);
    {
        // The server's threads take from the same queue, hence the lock. Clearing it keeps answers
        // that the previous input left unused away from this one's requests.
        const std::scoped_lock guard(harness.answers.lock);
        harness.answers.left.clear();
        while (input.remaining_bytes() > 0) {
            // A true flag gives 200 outright, otherwise the status is drawn from 200 to 599. The
            // flag uses up at least one byte each time, so the loop ends.
            const int status = input.ConsumeBool() ? 200 : input.ConsumeIntegralInRange(200, 599);
            harness.answers.left.push_back({server::Status(status), input.ConsumeRandomLengthString(4096)});
        }
    }

    // Declared outside the block because the hook refers to it. It is read only after the block,
    // so an exception logged during the clean-up counts too.
    bool escaped = false;
    {
        World world;
        harness.Forget();
        foundation::NimbelApplicationSettings::Override("PLATFORM_SERVICES_API_URL", harness.server.Url());
        const LogHook hook([&](const LogEntry& entry) { escaped |= entry.type == LogType::Exception; });
        CompositeDisposable waiting;
        const auto root = PlatformServicesProvider::GetPlatformServices();
        for (const std::size_t i : chosen) {
            std::optional<Observable<Unit>> operation;
            try {
                // Only starting the operation may throw. An exception that comes out of the frames
                // below is not caught and ends the run as a fault.
                operation = Operations[i](*root);
            } catch (const std::exception&) {
                // Asked for what needs a player before any answer made one.
                continue;
            }
            // An error is accepted without a word. The loop waits only for the subscription to be
            // over, whether the stream completed or failed.
            const auto run = operation->Subscribe(waiting, [] {}, [](const Error&) {});
            for (int frame = 0; !run.IsDisposed(); ++frame) {
                if (frame == FrameLimit) std::abort();
                net::HttpTransport::Get().WaitForAnswers();
                world.Step(20ms);
            }
        }
        // Subscriptions go first, while what they watch still exists; then the world, the located
        // services and the platform services, so that the next input builds its own.
        waiting.Dispose();
        world.Clear();
        Provider::Flush();
        PlatformServices::Destroy();
    }
    if (escaped) std::abort();
    return 0;
}
