/*
 * Turns the command line into DriveOptions, plays the one scenario it names and reports the
 * outcome. Play owns the Driver for the whole run and turns an exception from the scenario into a
 * failure message and a last shot. The report goes to standard output and errors to standard
 * error, so the two can be read apart. The exit code is 0 for a pass and 1 for a failed run.
 */
#include <CLI/CLI.hpp>

#include "drive/driver.h"
#include "engine/core/files.h"

using namespace velmora;
using namespace velmora::drive;

namespace {

bool Play(const Scenario& scenario, const DriveOptions& options) {
    Driver driver(options);
    driver.SetShotPrefix(scenario.name);
    bool passed = true;
    try {
        driver.Step();
        scenario.play(driver);
    } catch (const std::exception& error) {
        passed = false;
        fmt::print(stderr, "{} failed at {:.1f} s: {}\n", scenario.name, Time::Now(Clock::Real).count(), error.what());
        // Taken while the driver still lives, so it shows the screen at the point of failure.
        driver.Shot("failure");
    }
    fmt::print("{}\n", driver.Report(scenario.name));
    return passed;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, const Scenario*> scenarios;
    for (const Scenario* scenario : Scenario::All()) scenarios[scenario->name] = scenario;

    CLI::App app("Plays Vantrel by touches, as fast as it can.", "vantrel-drive");
    DriveOptions options;
    std::string name;
    app.add_option("scenario", name)->required()->check(CLI::IsMember(scenarios));
    app.add_option("--seed", options.seed, "The same seed gives the same run");
    app.add_option("--nickname", options.nickname, "Given at the login, instead of Officer and the seed");
    app.add_option("--data-dir", options.game.dataDirectory, "A fresh, temporary one unless given");
    app.add_option("--server", options.game.serverUrl, "A server in this process unless given");
    app.add_option("--shots", options.shots, "Save a PNG here at each step worth seeing");
    app.add_option("--waves", options.waves, "For scenarios that play waves");
    app.add_option_function<float>(
        "--seconds", [&](float seconds) { options.seconds = Seconds(seconds); }, "Of game time");
    app.add_option_function<std::string>(
        "--size", [&](const std::string& size) { options.window.SetSize(size); }, "WxH");
    app.add_flag("!--no-render", options.render, "Draw nothing but the shots");

    try {
        app.parse(argc, argv);
        // Declared before Play is called, so it outlives the driver that may keep its data there.
        const TemporaryDirectory scratch;
        if (options.game.dataDirectory.empty()) options.game.dataDirectory = scratch.Path();
        // The IsMember check has already refused unknown names, so the lookup finds one.
        return Play(*scenarios.at(name), options) ? 0 : 1;
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives here as a ParseError; exit prints the fitting text and
        // returns its code.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantrel-drive: {}\n", error.what());
        return 1;
    }
}
