/*
 * Reads the options, starts the server and then sleeps until SIGTERM or SIGINT arrives. The
 * signals are blocked before the server is built, and the server is destroyed on leaving the try
 * block, so a stop signal ends in an orderly return from main. Anything thrown on the way becomes
 * one line on stderr and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <csignal>

#include "server/server.h"

namespace {

constexpr int MaxConnections = 128;

void ReadAddress(const std::string& address, velmora::server::ServerOptions& options) {
    const auto colon = address.rfind(':');
    std::uint16_t port = 0;
    // The last colon divides host from port, since an IPv6 host has colons of its own. An empty
    // host, or a port that does not fit 16 bits such as 70000, is refused.
    if (colon == 0 || colon == std::string::npos || !CLI::detail::lexical_cast(address.substr(colon + 1), port)) {
        throw std::invalid_argument("--listen takes HOST:PORT, not " + address);
    }
    // For "[::1]:8787" the colon is at 5, so three characters from position 1 give "::1".
    const bool isBracketed = address.front() == '[' && address[colon - 1] == ']';
    options.host = isBracketed ? address.substr(1, colon - 2) : address.substr(0, colon);
    options.port = port;
}

/// Threads inherit the mask, so blocking before the server starts leaves these signals to `sigwait` alone.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
    velmora::server::ServerOptions options{.dataDirectory = "vantrel-server-data", .connections = MaxConnections};
    std::string address = "127.0.0.1:8787";

    CLI::App commandLine("Serves Vantrel's accounts, coins and leaderboards to several players.", "vantrel-server");
    commandLine.add_option("--listen", address, "The address to serve on; port 0 takes a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    commandLine.add_option("--data-dir", options.dataDirectory, "Where the database is kept")
        ->type_name("DIR")
        ->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    try {
        ReadAddress(address, options);
        const sigset_t stopSignals = BlockStopSignals();
        const velmora::server::Server server(options);
        fmt::print("Serving on {}\n", server.Url());
        // Output to a pipe is buffered, so without this a waiting parent process would not see the
        // address.
        std::fflush(stdout);

        int received = 0;
        sigwait(&stopSignals, &received);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantrel-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
