/*
 * Builds the start-up scene: a title card in front, and a runner with the services that it brings
 * up. The services are created under one inactive object and handed to the runner in four lists,
 * which run from what is needed before the internet check to what follows initialisation.
 * Behaviours that need fields set are created first and put into their list by reference; the
 * others are created inside the list itself.
 */
#include "scenes/preload/preload.h"
#include "scenes/login/login.h"

#include "app_services/analytics/analytics_runtimes.h"
#include "app_services/consent/app_tracking_transparency.h"
#include "app_services/errors/error_handler.h"
#include "app_services/language/translations_runtime.h"
#include "app_services/remote_config/remote_runtimes.h"
#include "commerce/avatars/player_avatar_runtime.h"
#include "commerce/resources/user_resource_runtime.h"
#include "commerce/shop/shop_runtime.h"
#include "engine/core/files.h"
#include "foundation/assets/before_play_download.h"
#include "foundation/assets/release_queue.h"
#include "foundation/headset/headset_set_up.h"
#include "foundation/monitoring/fps_tracker.h"
#include "foundation/monitoring/memory_management.h"
#include "foundation/pause/pause_runtime.h"
#include "items/catalogue/item_content.h"
#include "items/catalogue/passenger_items_repository.h"
#include "mobile/reminders/local_reminders.h"
#include "mobile/setup/mobile_set_up_runtime.h"
#include "round/bingo/bingo_provider.h"
#include "round/scoring/scoring_service.h"
#include "scenes/app_services/notices.h"
#include "scenes/lobby/avatars.h"
#include "scenes/preload/sound.h"
#include "scenes/preload/title_card.h"
#include "scenes/shop/shop_parts.h"
#include "waves/looks/config_avatar_runtime.h"

namespace velmora::scenes {

using namespace app_services;
using namespace foundation;

namespace {

/// A 4 by 3 card with three eccentric passengers. Early on each wave brings more of the card, one of them eccentric.
round::BingoInitializerRuntimeBehavior& AddBingo(Object& services) {
    auto& bingo = services.Add<round::BingoInitializerRuntimeBehavior>();
    // A 4 by 3 card has 12 squares, so the bound of 1000 can't be passed and the last entry covers
    // whatever lies beyond the first. Five completed squares, for instance, are past the bound of
    // 4 but well within 1000.
    bingo.bingoWaveConfigurationData.config = {
        {.maxSquaresCompleted = 4, .minEccentric = 1, .maxAppearances = 3},
        {.maxSquaresCompleted = 1000, .minEccentric = 0, .maxAppearances = 2},
    };
    // The white list is drawn from the item catalogue, so the catalogue's data must be loadable
    // while this scene is being built.
    bingo.bingoWhiteList = items::LoadBingoWhiteList(items::LoadCatalogue());
    return bingo;
}

}  // namespace

void BuildPreload(Object& scene) {
    AddTitleCard(scene);

    auto& root = scene.AddChild("VRRuntime");
    auto& runner = root.Add<VRRuntime>();
    // The runner switches this on once the services of a previous run are gone.
    auto& services = root.AddChild("Services").SetActive(false);

    // Everything from here on is added under an inactive object, so fields can still be set after
    // a component is added.
    AddFailurePopups(services);
    AddStoreSheet(services);
    auto& avatars = services.Add<commerce::PlayerAvatarRuntime>();
    avatars.avatars = AvatarCatalogue();
    auto& reminders = services.Add<mobile::LocalNotificationsRuntime>();
    // The event source gets a child object of its own, and the reminders hold a reference to it.
    reminders.nimbelApplicationEvents = services.AddChild("ApplicationEvents").Add<mobile::NimbelApplicationEvents>();
    reminders.schedule = DataDirectory::Path("notifications.json");
    auto& pause = services.Add<VRPauseNotifierRuntime>();
    pause.ToggleAudioMixers = {services.Add<ToggleAudioMixerValue>()};

    // A braced list is evaluated from left to right, so the components are also added in the order
    // written here. Moving an entry changes both its place in the list and its place on the
    // object.
    runner.preInternetCheckBehaviours = {
        services.Add<AmplitudeRuntime>(),
        services.Add<LogsRuntime>(),
        services.Add<ErrorHandler>(),
        pause,
        AddAudioController(services),
        services.Add<TranslationsRuntime>(),
        AddToast(services),
        services.Add<FpsTracker>(),
        services.Add<MemoryManagementRuntime>(),
        services.Add<ShelvablesReleaseQueueRuntime>(),
        services.Add<OculusSetUpRuntime>(),
        services.Add<mobile::MobileSetUpRuntime>(),
    };
    // The login comes from its own builder, which returns the behaviour to list, just as
    // AddAudioController and AddToast do above.
    runner.preloadRuntimeBehaviours = {
        services.Add<ShelvablesPreloadRuntime>(),
        services.Add<AppTrackingTransparencyRunTime>(),
        services.Add<RemoteConfigurationsRuntime>(),
        services.Add<FirebaseRuntime>(),
        services.Add<PushInstallRuntimeBehaviour>(),
        AddStartUpLogin(services),
        services.Add<ABTesterRuntime>(),
    };
    // The avatars were created further up because their catalogue had to be set. Loading the first
    // scene stands last, behind the behaviours that supply avatars, items, bingo, resources and
    // scoring.
    runner.runtimeBehaviours = {
        services.Add<waves::ConfigAvatarRuntime>(),
        services.Add<items::PassengerItemsRuntimeBehaviour>(),
        AddBingo(services),
        services.Add<commerce::UserResourceRuntime>(),
        services.Add<round::ScoringRuntimeBehaviour>(),
        avatars,
        services.Add<LoadFirstSceneRuntimeBehaviour>(),
    };
    runner.onFinishInitializeRuntimeBehaviours = {reminders, services.Add<commerce::ShopRuntime>()};
}

}  // namespace velmora::scenes
