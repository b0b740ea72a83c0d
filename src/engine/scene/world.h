#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"

namespace velmora {

/// The moments of a frame at which systems run, in order. Components' callbacks come in between as noted.
enum class Phase {
    /// This frame's touches and keys become visible, and their streams fire.
    Input,
    /// Clicks reach the interface, after the game has seen the touches.
    Interface,
    Network,
    /// At 50 Hz of game time, each after FixedUpdate. Then come Start, Update, timers and tasks.
    FixedStep,
    Animation,
    /// What builds on the animated pose. Then comes LateUpdate.
    Posed,
    /// What follows the final places: sound, particles, layout.
    Late,
    Draw,
    /// Then comes destruction.
    EndOfFrame,
};

/// An engine service with one instance in the world, made on first use: `World::Get<Physics>()`.
class System : public Owner {
public:
    virtual ~System() = default;
    /// Within a phase, systems run in the order they were made.
    virtual void Run(Phase) {}
};

/// Holds the scenes and the systems, and runs the frame. There is one at a time.
class World {
public:
    World();
    World(const World&) = delete;
    /// Destroys every object, then the systems in reverse order.
    ~World();

    static World& Current();
    static bool Exists() { return current_ != nullptr; }

    template <class T>
    static T& Get() {
        if (T* system = Find<T>()) return *system;
        auto system = std::make_unique<T>();
        return static_cast<T&>(Current().AddSystem(typeid(T), std::move(system)));
    }
    /// Null unless somebody has used it.
    template <class T>
    static T* Find() {
        return current_ ? static_cast<T*>(current_->FindSystem(typeid(T))) : nullptr;
    }

    /// One frame of this much real time.
    void Step(Seconds realDelta, bool draw = true);
    /// How much of the last step went on drawing, on the wall clock.
    Seconds LastDrawTime() const { return drawTime_; }
    /// Destroys every object now, the persistent ones too.
    void Clear();

private:
    friend class BuildScope;
    friend class Component;
    friend class Object;
    friend class Scenes;

    System& AddSystem(const std::type_info& type, std::unique_ptr<System> system);
    System* FindSystem(const std::type_info& type) const;
    void RunSystems(Phase phase);
    void CreateUnborn();
    void StartNewComponents();
    void RunPass(Component::Pass pass, void (Component::*callback)());
    void DestroyDoomed();
    void TearDownDoomed();

    static inline World* current_ = nullptr;

    /// Its children are the scenes' roots.
    std::unique_ptr<Object> top_;
    std::vector<std::pair<const std::type_info*, std::unique_ptr<System>>> systems_;
    std::vector<Ref<Component>> unborn_, unstarted_, started_, doomedComponents_;
    std::vector<Ref<Object>> doomedObjects_;
    Seconds unsimulated_{};
    Seconds drawTime_{};
    int buildDepth_ = 0;
};

/// What the operating system tells the game. It starts focused and not paused.
class Lifecycle final : public System {
public:
    static Lifecycle& Get() { return World::Get<Lifecycle>(); }

    Subject<bool> focusChanged;
    Subject<bool> pauseChanged;
    Subject<> lowMemory;
    /// Once, while the scenes still stand.
    Subject<> quitting;

    /// The game ends after this frame.
    void Quit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }

private:
    bool quitRequested_ = false;
};

}  // namespace velmora
