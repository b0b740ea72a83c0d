#include <CLI/CLI.hpp>

#include "engine/audio/audio.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/device/main_loop.h"
#include "engine/device/window.h"
#include "engine/net/voice_chat.h"
#include "foundation/utils/strings.h"
#include "scenes/game.h"

using namespace velmora;

namespace {

struct Options {
    scenes::GameOptions game{.dataDirectory = DataDirectoryLock::Default("vantrel")};
    WindowOptions window{.title = "Vantrel"};
    bool ignoreFocus = false;
};

void Describe(CLI::App& app, Options& options) {
    const auto setServer = [&](const std::string& url) {
        if (!text::IsWebAddress(url))
            throw CLI::ValidationError("--server", "expected an address like http://host:8787");
        options.game.serverUrl = url.substr(0, url.find_last_not_of('/') + 1);
    };
    const auto setEnvironment = [&](const std::string& name) {
        options.game.environment = foundation::ToEnum<foundation::Environment>(name);
    };

    app.set_version_flag("--version", fmt::format("Vantrel {}", Device::GameVersion()));
    app.add_option("--data-dir", options.game.dataDirectory, "Where the account, settings and log are kept")
        ->type_name("DIR");
    app.add_option_function<std::string>("--server", setServer, "A shared server, to play with friends")
        ->type_name("URL");
    app.add_option_function<std::string>("--environment", setEnvironment, "All but production keep a full log")
        ->type_name("NAME")
        ->check(CLI::IsMember({"production", "development", "qa", "staging"}, CLI::ignore_case));
    app.add_option_function<std::string>(
           "--size", [&](const std::string& size) { options.window.SetSize(size); },
           "The window's size, 1280x720 unless given")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.window.fullscreen, "Cover the whole screen");
    app.add_flag("--ignore-focus", options.ignoreFocus, "Go on playing while another window has the focus");
}

void Play(const Options& options) {
    Window window(options.window);
    scenes::Game game(options.game);
    Audio::OpenDevice();
    net::VoiceRecorder::SetInput([] { return OpenMicrophone(); });
    Device::Get().opensAddresses = true;
    RunMainLoop(window, options.ignoreFocus);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Staff the checkpoint: compare faces, search luggage, stamp passports.", "vantrel");
    Options options;
    try {
        Describe(app, options);
        app.parse(argc, argv);
        Play(options);
        return 0;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantrel: {}\n", error.what());
        return 1;
    }
}
