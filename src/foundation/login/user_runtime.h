#pragma once

#include "backend/api/user_login.h"
#include "foundation/runtime/runtime.h"

namespace velmora::foundation {

/// Logs the player in at start-up: silently when the device knows his nickname, through the login screen otherwise.
class UserRuntime final : public VRRuntimeBehaviour {
public:
    Ref<backend::ILoginScreenView> loginScreenView;

    Observable<Unit> Initialize() override;

private:
    Task<> SignIn();
};

}  // namespace velmora::foundation
