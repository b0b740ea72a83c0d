#pragma once

#include <vector>

#include "engine/interaction/hand.h"

namespace velmora {

class Collider;

/// A say in which hands may take an interactable that lists it.
class ISelectFilter {
public:
    virtual ~ISelectFilter() = default;

    /// A filter that cannot process is passed over.
    virtual bool CanProcess() const = 0;
    virtual bool Process(const Hand& hand, const Interactable& interactable) const = 0;
};

/// Something a hand can select, found through the colliders on and below its object. Once it is disabled, inactive or
/// destroyed, every hand lets go of it.
class Interactable : public Component {
public:
    std::vector<Ref<ISelectFilter>> filters;
    /// The colliders that a hand reaches it through. Empty: every one on and below its object. Switch it off and on
    /// again after a change, so that no hand keeps hold of it through a collider that no longer counts.
    std::vector<Ref<Collider>> colliders;

    Observable<Ref<Hand>> OnSelectEntered() const { return selectEntered_; }
    Observable<Ref<Hand>> OnSelectExited() const { return selectExited_; }
    /// Only when no other hand holds it.
    Observable<Ref<Hand>> OnFirstSelectEntered() const { return firstSelectEntered_; }
    Observable<Ref<Hand>> OnLastSelectExited() const { return lastSelectExited_; }
    Observable<Ref<Hand>> OnActivated() const { return activated_; }
    Observable<Ref<Hand>> OnDeactivated() const { return deactivated_; }
    Observable<Ref<Hand>> OnHoverEntered() const { return hoverEntered_; }
    Observable<Ref<Hand>> OnHoverExited() const { return hoverExited_; }

    bool IsSelected() const { return !selectors_.empty(); }
    bool IsHovered() const { return !hoverers_.empty(); }
    /// Whether a touch of that collider, which is on or below its object, reaches it.
    bool IsReachedThrough(const Collider& collider) const;
    /// The hand that has held it longest, if any.
    Ref<Hand> Holder() const { return IsSelected() ? selectors_.front() : nullptr; }

    bool IsAvailable() const { return IsRunning() && isRegistered_; }
    bool CanBeSelectedBy(const Hand& hand) const;
    /// A second switch beside its own, for a second owner: an unregistered one is out of every hand's reach.
    void SetRegistered(bool registered);

    /// Makes every hand let go.
    void CancelSelection();
    void CancelHover();

private:
    friend class Hand;

    /// Each runs before the streams are told.
    virtual void OnTaken() {}
    virtual void OnLetGo() {}

    void OnDisabled() final;
    void AddSelector(Hand& hand);
    void RemoveSelector(Hand& hand);

    std::vector<Ref<Hand>> selectors_;
    std::vector<Ref<Hand>> hoverers_;
    bool isRegistered_ = true;
    Subject<Ref<Hand>> selectEntered_, selectExited_, firstSelectEntered_, lastSelectExited_;
    Subject<Ref<Hand>> activated_, deactivated_, hoverEntered_, hoverExited_;
};

/// A button in the world: selecting it is the press.
class PressInteractable final : public Interactable {};

}  // namespace velmora
