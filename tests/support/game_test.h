#pragma once

#include <thread>

#include "foundation/locator/provider.h"
#include "support/world_test.h"

namespace velmora {

/// A WorldTest whose service locator starts empty and is emptied while the world still stands.
class GameTest : public WorldTest {
protected:
    GameTest() { Provider::Flush(); }
    ~GameTest() override {
        subscriptions.Dispose();
        world.Clear();
        Provider::Flush();
    }

    /// Steps until the condition holds, giving the relay's and the network's threads a moment between frames.
    [[nodiscard]] bool Soon(const std::function<bool()>& condition, Seconds limit = 200s) {
        return AdvanceUntil(
            [&] {
                std::this_thread::sleep_for(2ms);
                return condition();
            },
            limit);
    }
};

}  // namespace velmora
