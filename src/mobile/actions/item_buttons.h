#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "mobile/hands/secondary_interactor.h"

namespace velmora::mobile {

/// Shows an item's buttons only while a hand holds it.
class ShowWhileHeld final : public Component {
public:
    Ref<GrabInteractable> grabInteractable;
    Ref<ui::Canvas> canvas;

private:
    void OnCreated() override;
};

/// Stands in for the trigger that no finger can pull: pressing activates the held item, lifting deactivates it.
class UseItemButton final : public Component {
public:
    Ref<GrabInteractable> grabInteractable;
    Ref<ui::Button> button;
    /// For what works by pointing: while pressed, the item is turned to the passenger at the desk, as a spray is by
    /// its button, so that no drag is needed to aim it.
    bool aimsAtPassenger = false;

    /// What the trigger let go of, such as a string of glue, is still leaving the nozzle for this long.
    static constexpr auto AimAfterUse = 1s;

private:
    void Start() override;
    void OnDestroyed() override { PutBack(); }
    void Press();
    void Lift();
    void PutBack();

    /// The hand's attach point while it is turned, and how it was turned before.
    Ref<Object> aimed_;
    Quat aimedFrom_;
    CompositeDisposable putBack_;
};

/// Puts a tool into the secondary hand.
class GrabItemButton final : public Component {
public:
    Ref<GrabInteractable> interactable;
    Ref<MobileSecondaryInteractor> interactor;
    Ref<ui::Button> button;

private:
    void Start() override;
};

}  // namespace velmora::mobile
