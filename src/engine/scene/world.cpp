/*
 * Runs the frame and carries out what objects and components have queued up during it. Components
 * pass from unborn_ through unstarted_ to started_, and the update passes walk only the last.
 * Destruction has two stages: TearDownDoomed runs the callbacks while everything still stands,
 * then DestroyDoomed takes the doomed out of the tree and frees them. Callbacks can add to nearly
 * all of these lists, so they are swapped out, copied or walked by index.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/scene/scenes.h"

namespace velmora {

World::World() : top_(new Object("")) {
    if (current_) throw InvalidOperationException("There is a world already");
    current_ = this;
    Time::Reset();
}

World::~World() {
    // Objects go while the systems still exist, so that their teardown can use them. The second
    // Clear below catches objects made by the systems' own destructors, and current_ is reset last
    // because Current() throws without it.
    Clear();
    Scheduler::Reset();
    while (!systems_.empty()) {
        // Off the list first: its destructor may look for other systems.
        const auto last = std::move(systems_.back().second);
        systems_.pop_back();
    }
    Clear();
    Scheduler::Reset();
    current_ = nullptr;
}

World& World::Current() {
    if (!current_) throw InvalidOperationException("There is no world");
    return *current_;
}

void World::Step(Seconds realDelta, bool draw) {
    Time::BeginFrame(realDelta);
    // Find does not create the system, so a world that never used scenes has none here.
    if (auto* scenes = Find<Scenes>()) scenes->CarryOutRequests();
    RunSystems(Phase::Input);
    RunSystems(Phase::Interface);
    RunSystems(Phase::Network);

    // Time left over is carried to the next frame. At 50 Hz a step is 20 ms: a frame of 50 ms runs
    // two steps and keeps 10 ms, and another 50 ms then makes three.
    for (unsimulated_ += Time::Delta(); unsimulated_ >= Time::FixedStep; unsimulated_ -= Time::FixedStep) {
        Time::SetInFixedStep(true);
        RunPass(Component::InFixedUpdate, &Component::FixedUpdate);
        RunSystems(Phase::FixedStep);
        Time::SetInFixedStep(false);
    }

    // Comes after the fixed steps, so a component gets no FixedUpdate before its Start.
    StartNewComponents();
    RunPass(Component::InUpdate, &Component::Update);
    Scheduler::RunTimers();
    RunSystems(Phase::Animation);
    RunSystems(Phase::Posed);
    // What this frame made is started before it is first seen.
    StartNewComponents();
    RunPass(Component::InLateUpdate, &Component::LateUpdate);
    RunSystems(Phase::Late);

    const auto drawStart = std::chrono::steady_clock::now();
    if (draw) RunSystems(Phase::Draw);
    drawTime_ = std::chrono::steady_clock::now() - drawStart;

    Scheduler::RunEndOfFrame();
    RunSystems(Phase::EndOfFrame);
    DestroyDoomed();
}

void World::Clear() {
    // Teardown callbacks may create new objects at the top, hence the loop. top_ itself stays, and
    // the world can be used further.
    while (top_->ChildCount() > 0) {
        for (const auto& root : top_->Children()) root->Destroy();
        DestroyDoomed();
    }
}

System& World::AddSystem(const std::type_info& type, std::unique_ptr<System> system) {
    return *systems_.emplace_back(&type, std::move(system)).second;
}

System* World::FindSystem(const std::type_info& type) const {
    // The game is one executable, so a type has one type_info and addresses can be compared.
    for (const auto& [kind, system] : systems_) {
        if (kind == &type) return system.get();
    }
    return nullptr;
}

void World::RunSystems(Phase phase) {
    // Running a system may create another, which grows the list. The index stays valid, and the
    // new system still gets this phase.
    for (std::size_t i = 0; i < systems_.size(); ++i) Guarded([&] { systems_[i].second->Run(phase); });
}

void World::CreateUnborn() {
    // A callback may open and close a BuildScope and so come back here; it then finds a fresh list
    // instead of the one being walked.
    for (const auto& component : std::exchange(unborn_, {})) {
        if (component) component->Refresh();
    }
}

void World::StartNewComponents() {
    // Start may add components; they are started in the same call, round after round, until none
    // is left.
    while (!unstarted_.empty()) {
        for (const auto& component : std::exchange(unstarted_, {})) {
            if (!component) continue;
            // One that was switched off in the meantime queues again when it is switched on.
            component->startQueued_ = component->running_;
            if (!component->running_) continue;
            started_.push_back(component);
            Guarded([&] { component->Start(); });
        }
    }
}

void World::RunPass(Component::Pass pass, void (Component::*callback)()) {
    constexpr int AllPasses = Component::InFixedUpdate | Component::InUpdate | Component::InLateUpdate;
    // Drops those that are gone or sit out all three passes. One that is idle only in Update stays
    // listed, and the mask test below skips it there. Callbacks do not disturb the loop by adding
    // components, as started_ grows only in StartNewComponents.
    std::erase_if(started_, [](const auto& component) { return !component || component->idleIn_ == AllPasses; });
    for (const auto& entry : started_) {
        Component& component = *entry;
        if (component.running_ && !(component.idleIn_ & pass)) Guarded([&] { (component.*callback)(); });
    }
}

// Every callback runs before anything is freed, so that teardown code can still reach its neighbours. A callback may
// doom more, add children or move an object out of harm's way: hence the rounds.
void World::TearDownDoomed() {
    for (bool again = true; again;) {
        // Gathered before any callback runs, because callbacks may reshape the tree. The raw
        // pointers hold, since freeing waits until all rounds are over.
        std::vector<Component*> components;
        std::vector<Object*> objects;
        for (const auto& component : doomedComponents_) {
            if (component && !component->tornDown_) components.push_back(component.Get());
        }
        for (const auto& root : doomedObjects_) {
            if (!root) continue;
            root->Visit([&](Object& object) {
                if (!object.HasEnded()) objects.push_back(&object);
                for (const auto& component : object.components_) {
                    if (!component->tornDown_) components.push_back(component.get());
                }
            });
        }
        for (Component* component : components) {
            const bool removed = std::ranges::find(doomedComponents_, Ref(*component)) != doomedComponents_.end();
            // Asked again at this point: an earlier callback may have moved the component's object
            // out of the doomed tree, and then it is spared unless it was removed itself.
            if (removed || component->object_->IsBeingDestroyed()) component->TearDown();
        }
        for (Object* object : objects) {
            if (object->IsBeingDestroyed()) object->EndOwned();
        }
        // Ends with the first round that finds nothing left to tear down.
        again = !components.empty() || !objects.empty();
    }
}

void World::DestroyDoomed() {
    if (doomedObjects_.empty() && doomedComponents_.empty()) return;
    TearDownDoomed();

    // Holds everything until the function returns, so destructors run only once all the doomed are
    // out of the tree and every Ref to them reads as empty.
    std::vector<std::unique_ptr<Entity>> remains;
    for (const auto& component : std::exchange(doomedComponents_, {})) {
        if (!component) continue;
        auto& siblings = component->object_->components_;
        // The slot must be looked up before Expire, after which component.Get() is null.
        const auto slot = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
        component->Expire();
        remains.push_back(std::move(*slot));
        siblings.erase(slot);
    }
    for (const auto& doomed : std::exchange(doomedObjects_, {})) {
        // An object doomed along with its ancestor may have expired with it already; it is then
        // freed as part of that tree.
        if (!doomed) continue;
        Object& root = *doomed;
        root.Visit([](Object& object) {
            object.Expire();
            for (const auto& component : object.components_) component->Expire();
        });
        remains.push_back(root.Detach());
    }
}

}  // namespace velmora
