#pragma once

#include "engine/ui/controls.h"
#include "passengers/api/stamp.h"

namespace velmora::mobile {

/// The approve and deny buttons. They are armed as the stamps are: one verdict a passenger, and none from a stamp that
/// the round has switched off.
class PassengerInspection final : public Component {
public:
    static constexpr bool Approved = true;
    static constexpr bool Rejected = false;

    Ref<ui::Button> acceptButton;
    Ref<ui::Button> rejectButton;

private:
    void OnCreated() override;
    void Bind(ui::Button& button, passengers::StampType type);

    ReactiveProperty<bool> isArmed_;
};

}  // namespace velmora::mobile
