#pragma once

#include "engine/reactive/observable.h"

namespace velmora::backend {

/// The headset edition's start-up login: the account is named after the player's app user id, and no screen is shown.
struct UserRuntimeOculus {
    /// A failure is logged, and the stream completes all the same.
    static Observable<Unit> Initialize();
};

}  // namespace velmora::backend
