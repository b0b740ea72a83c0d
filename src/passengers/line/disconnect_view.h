#pragma once

#include "engine/ui/controls.h"

namespace velmora::passengers {

/// Leaves the match when the player confirms that he is going back to the lobby.
class DisconnectFromServerView final : public Component {
public:
    Ref<ui::Control> confirmButton;

private:
    void OnCreated() override;
};

}  // namespace velmora::passengers
