// Reads players' resources from a server on loopback as fast as it answers, and fails when it is under its budget.
// Usage: server-benchmark

#include <httplib.h>

#include <thread>

#include "engine/core/json.h"
#include "server/server.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int Connections = 32;
constexpr auto Duration = 3s;
constexpr int RequiredReadsPerSecond = 2000;
constexpr Milliseconds Budget{50};

struct Tally {
    std::vector<Milliseconds> times;
    int failures = 0;
};

/// One player on one connection.
void Play(const std::string& url, Stopwatch::time_point end, Tally& tally) {
    httplib::Client client(url);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);

    const auto created = client.Post("/games/vantrel/accounts");
    const auto guest = Json::Parse(created ? created->body : "");
    client.set_bearer_token_auth(guest.At("accessToken").AsString());
    const auto path = "/games/vantrel/users/" + guest.At("accountId").AsString() + "/resources";

    // One reading of the clock serves both to test for the end and to time the read. A read begun
    // before the end may finish after it and still counts.
    for (auto start = Stopwatch::now(); start < end; start = Stopwatch::now()) {
        const auto answer = client.Get(path);
        tally.times.emplace_back(Stopwatch::now() - start);
        // No answer at all is a failure, like any status but 200, and its time is kept too.
        tally.failures += !answer || answer->status != 200;
    }
}

Tally Measure(const std::filesystem::path& dataDirectory) {
    const server::Server server({.dataDirectory = dataDirectory, .connections = Connections});
    // Sized before any thread starts, because each player writes through a reference to its own
    // element, which needs no lock.
    std::vector<Tally> tallies(Connections);
    std::vector<std::jthread> players;
    // One end for all players, fixed before they create their accounts, so that creation takes up
    // a part of the three seconds.
    const auto end = Stopwatch::now() + Duration;
    for (Tally& tally : tallies) players.emplace_back(Play, server.Url(), end, std::ref(tally));
    // Destroying a jthread joins it, so the tallies are complete from here on.
    players.clear();

    Tally total;
    for (const Tally& tally : tallies) {
        total.times.insert(total.times.end(), tally.times.begin(), tally.times.end());
        total.failures += tally.failures;
    }
    return total;
}

bool Run() {
    auto dataDirectory = (std::filesystem::temp_directory_path() / "server-benchmark-XXXXXX").string();
    // The XXXXXX is filled in place, so the string holds the real path afterwards.
    if (!mkdtemp(dataDirectory.data())) throw std::system_error(errno, std::generic_category(), dataDirectory);
    auto [times, failures] = Measure(dataDirectory);
    // The server is local to Measure, so it has been destroyed before its data goes.
    std::filesystem::remove_all(dataDirectory);

    std::ranges::sort(times);
    // Both are whole numbers, so the quotient is rounded down: 6000 reads in 3 s are just enough,
    // while 5999 give 1999.
    const auto readsPerSecond = std::ssize(times) / Duration.count();
    const Milliseconds slowest = times.at(times.size() * 99 / 100);
    fmt::print(
        "{} authenticated reads a second from {} connections, median {:.2f} ms, 99th percentile {:.2f} ms, {} "
        "failed\n",
        readsPerSecond, Connections, times[times.size() / 2].count(), slowest.count(), failures);
    return failures == 0 && readsPerSecond >= RequiredReadsPerSecond && slowest < Budget;
}

}  // namespace
}  // namespace velmora

int main() { return velmora::Run() ? 0 : 1; }
