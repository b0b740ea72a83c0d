/*
 * Turns a component's switch and its object's activity into callbacks. Refresh compares the wanted
 * state with the present one and can be called repeatedly; TearDown ends the component for good.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include "engine/scene/world.h"

namespace velmora {

void ThrowMissingReference(const std::type_info& type) {
    throw MissingReferenceException(
        fmt::format("The object was destroyed, or the reference was never set ({})", TypeName(type)));
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (created_) Refresh();
}

void Component::Remove() { World::Current().doomedComponents_.emplace_back(*this); }

void Component::Refresh() {
    if (tornDown_) return;
    auto& world = World::Current();
    if (!created_) {
        if (!object_->IsActive()) return;
        if (world.buildDepth_ > 0) return world.unborn_.push_back(*this);
        // Set before the callback, so that a SetEnabled inside OnCreated refreshes the state and
        // does not create again.
        created_ = true;
        Guarded([this] { OnCreated(); });
    }

    const bool shouldRun = enabled_ && object_->IsActive();
    if (shouldRun == running_) return;
    running_ = shouldRun;
    // The flag stays set, so switching off and on again does not queue Start twice.
    if (shouldRun && !std::exchange(startQueued_, true)) world.unstarted_.push_back(*this);
    Guarded([&] { shouldRun ? OnEnabled() : OnDisabled(); });
}

void Component::TearDown() {
    // The flags change before the callbacks run, so a nested call returns here.
    if (std::exchange(tornDown_, true)) return;
    if (std::exchange(running_, false)) Guarded([this] { OnDisabled(); });
    if (created_) Guarded([this] { OnDestroyed(); });
    EndOwned();
}

}  // namespace velmora
