#pragma once

#include "engine/ui/controls.h"
#include "mobile/hands/grab_transformers.h"
#include "mobile/hands/swept_tools.h"

namespace velmora::items {
class BaseSpray;
class Blaster;
class Respawnable;
class Taser;
}  // namespace velmora::items

namespace velmora::passengers {
class ConsumeTrigger;
}

namespace velmora::mobile {
class MobilePrimaryInteractor;
class MobileSecondaryInteractor;
}  // namespace velmora::mobile

// A finger cannot pull a trigger or swing an arm, so each usable item has a button that does it.
namespace velmora::mobile {

/// Turns a hand's attach point, and so what it holds, towards the face of the passenger being inspected. False, and
/// nothing turned, when nobody is.
bool AimAtPassenger(Object& attachPoint);

/// What a button makes a held item do. The button is hidden during training.
class AbstractAction : public Component {
public:
    Ref<ui::Button> button;
    Ref<GrabInteractable> grabInteractable;

protected:
    explicit AbstractAction(Seconds throttle) : throttle_(throttle) {}

    /// Hands the item's turn and size to the action, or back to its transformers.
    void SetRotating(bool isOn) const;
    void SetFitted(bool isOn) const;
    /// Emits at the limit or when the item is let go, whichever comes first.
    Observable<Unit> UntilLetGo(Seconds limit) const;

private:
    virtual void OnStart() {}
    virtual Task<> Perform() = 0;

    void Start() final;
    void EnableByWave();

    Seconds throttle_;
};

/// Brings the gun up to the passenger for the shot.
class ShootAction : public AbstractAction {
protected:
    using AbstractAction::AbstractAction;

    Task<> TakeAim();
    void Finish();

private:
    void OnDestroyed() override { PutAttachPointBack(); }
    void PutAttachPointBack();

    Ref<Object> attachPoint_;
    /// In the hand's own space: the camera may travel during the shot, and a place in the world would then leave the
    /// attach point, and the item with it, behind.
    Vec3 savedPosition_;
};

class ShootTaserAction final : public ShootAction {
public:
    ShootTaserAction() : ShootAction(1s) {}

    Ref<items::Taser> taser;

private:
    void OnStart() override;
    Task<> Perform() override;
};

class ShootBlasterAction final : public ShootAction {
public:
    ShootBlasterAction() : ShootAction(500ms) {}

    Ref<items::Blaster> blaster;

private:
    Task<> Perform() override;
};

class SprayAction final : public AbstractAction {
public:
    static constexpr auto SprayTime = 1500ms;

    SprayAction() : AbstractAction(SprayTime) {}

    Ref<items::BaseSpray> spray;

private:
    void OnStart() override;
    Task<> Perform() override;
};

class FeedPassengerAction final : public AbstractAction {
public:
    FeedPassengerAction() : AbstractAction(2s) {}

    Ref<passengers::ConsumeTrigger> consumeTrigger;

private:
    Task<> Perform() override;
};

/// Passes the item to the primary hand, so that the finger can drag it across the passenger.
class SwingAction final : public AbstractAction {
public:
    SwingAction() : AbstractAction(100ms) {}

    Ref<InteractOverPassengerBehaviour> interactBehaviour;
    Ref<items::Respawnable> respawnable;

private:
    void OnStart() override;
    Task<> Perform() override;
    void ShowAgain();
    void OnLetGo();

    Ref<MobilePrimaryInteractor> primaryHand_;
    Ref<MobileSecondaryInteractor> secondaryHand_;
    bool isWatchingLetGo_ = false;
    /// The secondary hand lets go only to pass the item on. That let-go switches nothing back on: with respawning on
    /// while the finger swings it, the item's own respawn on release and the one after the swing would both send it.
    bool isHandingOver_ = false;
    bool isSwinging_ = false;
};

class ThrowObjectAction : public AbstractAction {
public:
    ThrowObjectAction() : AbstractAction(1s) {}

    /// In metres a second, whatever the item weighs.
    float throwForce = 10;

protected:
    /// The camera's and the secondary hand's, once known.
    void FindCameraAndHand();
    /// Sends the item off the way the camera looks.
    void Fling() const;

    Ref<Object> cameraTransform_;
    Ref<MobileSecondaryInteractor> secondaryHand_;

private:
    virtual void Throw();

    Task<> Perform() final;
};

/// The thrown item comes back to its place unless it is picked up first.
class ThrowRespawnableObjectAction final : public ThrowObjectAction {
public:
    static constexpr auto TimeToRespawnInSeconds = 5s;

    Ref<items::Respawnable> respawnable;

private:
    void OnStart() override { FindCameraAndHand(); }
    void Throw() override;
};

}  // namespace velmora::mobile
