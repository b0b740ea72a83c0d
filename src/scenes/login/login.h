#pragma once

#include "foundation/login/user_runtime.h"

namespace velmora::scenes {

/// The start-up login, with the hidden screen on which a new player gives his nickname, under the title card's title.
foundation::UserRuntime& AddStartUpLogin(Object& services);

}  // namespace velmora::scenes
