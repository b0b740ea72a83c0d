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

private:
    void Start() override;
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
