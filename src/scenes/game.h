#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/device/data_directory_lock.h"
#include "engine/scene/world.h"
#include "foundation/settings/environment.h"

namespace velmora::server {
class Server;
}

namespace velmora::scenes {

struct GameOptions {
    std::filesystem::path dataDirectory;
    /// Empty runs a server inside this process.
    std::string serverUrl;
    foundation::Environment environment = foundation::Environment::PRODUCTION;
};

/// One run of Vantrel, from its files and its back-end to its scenes. The first step of the world loads "Preload".
class Game {
public:
    explicit Game(const GameOptions& options);
    ~Game();

    World& GetWorld() { return world_; }

private:
    DataDirectoryLock dataDirectory_;
    std::unique_ptr<server::Server> server_;
    World world_;
};

/// Makes every scene, template and kind of asset known to the current world.
void RegisterContent();

}  // namespace velmora::scenes
