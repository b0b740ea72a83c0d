#pragma once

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
};

}  // namespace velmora
