#pragma once

#include <memory>

#include "engine/scene/world.h"

namespace velmora::backend {

/// The one T that outlasts a restart of the game, where the locator's entries do not. It lives as long as the world.
template <class T>
class ProcessWide final : public System {
public:
    static std::shared_ptr<T>& Slot() { return World::Get<ProcessWide>().instance_; }
    /// Owns the work that T starts for nobody in particular.
    static Owner& Lifetime() { return World::Get<ProcessWide>(); }

    /// Made from the arguments of the first call. Those of later calls are ignored.
    static std::shared_ptr<T> Get(const auto&... arguments) {
        auto& slot = Slot();
        if (!slot) slot = std::make_shared<T>(arguments...);
        return slot;
    }

private:
    std::shared_ptr<T> instance_;
};

}  // namespace velmora::backend
