#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace velmora::foundation {

/// How a feature gets itself ready at start-up.
class VRRuntimeBehaviour : public Component {
public:
    /// Called for a whole list before any of its streams is subscribed. The start-up goes on when the stream completes.
    virtual Observable<Unit> Initialize() = 0;
};

struct VRRuntimeProvider {
    /// Turns true once the services are ready, and never back.
    static ReactiveProperty<bool> AreBehavioursInitialized();
    /// The flag's first true value: what scene components wait for before they start.
    static Observable<Unit> WhenReady();
};

/// The start-up runner. It empties the service locator and runs its four lists, one after another. Its children
/// (the behaviours, the popups) are authored inactive; it switches them on once the locator is empty.
class VRRuntime final : public Component {
public:
    using Behaviours = std::vector<Ref<VRRuntimeBehaviour>>;

    Behaviours preInternetCheckBehaviours;
    Behaviours preloadRuntimeBehaviours;
    Behaviours runtimeBehaviours;
    /// Runs after the readiness flag is raised. Nothing waits for it.
    Behaviours onFinishInitializeRuntimeBehaviours;

    /// The runner that is running.
    static Ref<VRRuntime> Instance() { return instance_; }

private:
    void OnCreated() override;
    Task<> StartUp();
    static Observable<Unit> ExecuteRuntimeBehaviours(const Behaviours& behaviours);

    static inline Ref<VRRuntime> instance_;
};

/// Leaves "Preload" for the lobby.
class LoadFirstSceneRuntimeBehaviour final : public VRRuntimeBehaviour {
public:
    static std::string GetFirstScene();
    Observable<Unit> Initialize() override;
};

/// Keeps warnings and chatter out of the log in production.
class LogsRuntime final : public VRRuntimeBehaviour {
public:
    Observable<Unit> Initialize() override;
};

}  // namespace velmora::foundation
