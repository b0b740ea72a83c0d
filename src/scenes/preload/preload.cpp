#include "scenes/preload/preload.h"

#include "foundation/assets/before_play_download.h"
#include "foundation/assets/release_queue.h"
#include "foundation/headset/headset_set_up.h"
#include "foundation/monitoring/fps_tracker.h"
#include "foundation/monitoring/memory_management.h"
#include "foundation/pause/pause_runtime.h"
#include "items/catalogue/passenger_items_repository.h"
#include "scenes/preload/sound.h"
#include "scenes/preload/title_card.h"
#include "waves/looks/config_avatar_runtime.h"

namespace velmora::scenes {

using namespace foundation;

void BuildPreload(Object& scene) {
    AddTitleCard(scene);

    auto& root = scene.AddChild("VRRuntime");
    auto& runner = root.Add<VRRuntime>();
    // The runner switches this on once the services of a previous run are gone.
    auto& services = root.AddChild("Services").SetActive(false);

    auto& pause = services.Add<VRPauseNotifierRuntime>();
    pause.ToggleAudioMixers = {services.Add<ToggleAudioMixerValue>()};

    runner.preInternetCheckBehaviours = {
        services.Add<LogsRuntime>(),
        pause,
        AddAudioController(services),
        services.Add<FpsTracker>(),
        services.Add<MemoryManagementRuntime>(),
        services.Add<ShelvablesReleaseQueueRuntime>(),
        services.Add<OculusSetUpRuntime>(),
    };
    runner.preloadRuntimeBehaviours = {
        services.Add<ShelvablesPreloadRuntime>(),
    };
    runner.runtimeBehaviours = {
        services.Add<waves::ConfigAvatarRuntime>(),
        services.Add<items::PassengerItemsRuntimeBehaviour>(),
        services.Add<LoadFirstSceneRuntimeBehaviour>(),
    };
    runner.onFinishInitializeRuntimeBehaviours = {};
}

}  // namespace velmora::scenes
