#pragma once

#include "engine/ui/controls.h"

namespace velmora::passengers {

/// Ends the match for good when the player confirms the way back to the lobby: the session, the line and the seat.
class DisconnectFromServerView final : public Component {
public:
    /// The button that confirms leaving.
    Ref<ui::Control> confirmButton;

    Observable<Unit> OnClickAsObservable() const { return clicks_; }

private:
    void Start() override;

    Subject<> clicks_;
};

}  // namespace velmora::passengers
