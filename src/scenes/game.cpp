/*
 * Starts and ends one run of the program. The constructor opens the log and the stores, settles
 * which back-end address the settings report, brings up rendering and input, registers content and
 * only then requests the first scene. That order matters because a scene is loaded by the name
 * under which its builder was registered.
 */
#include "scenes/game.h"

#include "commerce/wardrobes/wearables_views.h"
#include "engine/core/files.h"
#include "engine/device/preferences.h"
#include "engine/device/protected_storage.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "foundation/locator/provider.h"
#include "foundation/scene_service/scene_service.h"
#include "foundation/settings/application_settings.h"
#include "scenes/app_services/notices.h"
#include "scenes/app_services/rating_panel.h"
#include "scenes/items/item_templates.h"
#include "scenes/lobby/lobby.h"
#include "scenes/passengers/passengers.h"
#include "scenes/people/figure.h"
#include "scenes/places/terminal.h"
#include "scenes/play/play.h"
#include "scenes/preload/preload.h"
#include "server/server.h"

namespace velmora::scenes {

using namespace foundation;

void RegisterContent() {
    RegisterConsentPrompt();
    RegisterRatingReward();
    RegisterItemTemplates();
    RegisterPassengerTemplates();
    RegisterMatchReplicas();
    commerce::PlayerWearableConfig::RegisterAssets();

    RegisterCharacterPhotos();
    Scenes::Register(scene_names::Preload, BuildPreload);
    Scenes::Register(scene_names::Loading, BuildLoading);
    Scenes::Register(scene_names::LobbyV2, BuildLobby);
    Scenes::Register(scene_names::Main, BuildMain);
    Scenes::Register(scene_names::MainSkineable, BuildMainSkineable);
    Scenes::Register(scene_names::GameplaySentrova, BuildGameplaySentrova);
    Scenes::Register(scene_names::Multiplayer, BuildMultiplayer);
    RegisterEnvironmentScenes();
}

// The lock is the first member, so it is built before this body asks for paths, and destroyed
// after the server and the world.
Game::Game(const GameOptions& options) : dataDirectory_(options.dataDirectory) {
    Log::OpenFile(DataDirectory::Path("vantrel.log"));
    Preferences::Open(DataDirectory::Path("preferences.json"));
    ProtectedStorage::Open(DataDirectory::Path("protected"), options.serverUrl);
    CurrentEnvironment::Set(options.environment);

    if (options.serverUrl.empty()) {
        server_ = std::make_unique<server::Server>(server::ServerOptions{.dataDirectory = DataDirectory::Path()});
    }
    // Must follow the block above: with an empty serverUrl, server_ is set and its own Url() is
    // used; otherwise server_ is null and the given address passes through.
    NimbelApplicationSettings::Override("PLATFORM_SERVICES_API_URL", server_ ? server_->Url() : options.serverUrl);

    RenderSystem::Get();
    Input::Get();
    RegisterContent();
    Scenes::Load(scene_names::Preload).Subscribe(Lifecycle::Get());
}

// This body runs before any member is destroyed, so listeners to quitting still find the world,
// the server and the directory lock in place.
Game::~Game() {
    Lifecycle::Get().quitting.OnNext();
    world_.Clear();
    Provider::Flush();
}

}  // namespace velmora::scenes
