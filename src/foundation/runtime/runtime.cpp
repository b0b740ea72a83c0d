/*
 * Starts the game in a fixed order and raises the shared readiness flag that other components wait
 * on. VRRuntime clears the old services, wakes its children and then awaits its lists, where each
 * behaviour hands back a stream that works when its turn comes. Two such behaviours follow: one
 * leaves the starting scene, the other sets the log filter.
 */
#include "foundation/runtime/runtime.h"

#include "foundation/locator/provider.h"
#include "foundation/scene_service/scene_service.h"
#include "foundation/settings/environment.h"

namespace velmora::foundation {

ReactiveProperty<bool> VRRuntimeProvider::AreBehavioursInitialized() {
    return Provider::Shared<ReactiveProperty<bool>>("VRRuntimeProvider.AreBehavioursInitialized");
}

Observable<Unit> VRRuntimeProvider::WhenReady() { return AreBehavioursInitialized().WhereTrue().Take(1).AsUnit(); }

void VRRuntime::OnCreated() {
    // A second runner removes itself before the flush, which would otherwise throw away the
    // services in use.
    if (instance_) {
        GetObject().Destroy();
        return;
    }
    Provider::Flush();
    // The start-up is bound to this object and one of its steps may change the scene, so the
    // object must outlive that change.
    GetObject().KeepAcrossScenes();
    instance_ = *this;
    // What lives under the runner is created only now, so that it finds the new services and not the old.
    for (const auto& child : GetObject().Children()) child->SetActive(true);
    StartUp().Start(*this);
}

Task<> VRRuntime::StartUp() {
    try {
        co_await ExecuteRuntimeBehaviours(preInternetCheckBehaviours);
        co_await ExecuteRuntimeBehaviours(preloadRuntimeBehaviours);
        co_await ExecuteRuntimeBehaviours(runtimeBehaviours);
        // An error in the lists above skips this line, so WhenReady stays silent.
        VRRuntimeProvider::AreBehavioursInitialized().Set(true);
        ExecuteRuntimeBehaviours(onFinishInitializeRuntimeBehaviours).Subscribe(*this);
    } catch (...) {
        // It travels on as an unhandled exception, which is what brings up the error popup.
        Log::Error("{}", Error::Current().ToString());
        throw;
    }
}

Observable<Unit> VRRuntime::ExecuteRuntimeBehaviours(const Behaviours& behaviours) {
    std::vector<Observable<Unit>> steps;
    // Initialize runs here for the whole list, so work placed in its body and not in the stream
    // would run ahead of the earlier behaviours' streams.
    for (const auto& behaviour : behaviours) steps.push_back(behaviour->Initialize());
    return rx::Concat(steps);
}

std::string LoadFirstSceneRuntimeBehaviour::GetFirstScene() { return scene_names::LobbyV2; }

Observable<Unit> LoadFirstSceneRuntimeBehaviour::Initialize() {
    return rx::Call([] {
        const auto scenes = NimbelSceneManagerProvider::GetSceneManagerService();
        if (scenes->IsOnStartingScene()) scenes->LoadScene(GetFirstScene());
    });
}

Observable<Unit> LogsRuntime::Initialize() {
    return rx::Call([] {
        if (CurrentEnvironment::Value() == Environment::PRODUCTION) Log::SetFilter(LogType::Assert);
    });
}

}  // namespace velmora::foundation
