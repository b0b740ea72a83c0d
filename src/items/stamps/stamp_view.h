#pragma once

#include "engine/assets/assets.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/physics/contacts.h"
#include "foundation/audio/localized_audio.h"
#include "items/stamps/stamp_presenter.h"

namespace velmora::items {

/// One of the two stamps on the desk. It marks the passport, or the passenger himself.
class StampView final : public Component, public IStampView {
public:
    passengers::StampType stampType = passengers::StampType::Approve;
    ObjectTemplate passengerApprovedDecal;
    ObjectTemplate passengerRejectedDecal;
    /// The solid ones.
    std::vector<Ref<Collider>> stampColliders;
    /// Tells whether it is still over the passport.
    Ref<Collider> singleColliderRef;
    Ref<GrabInteractable> grabInteractable;
    Ref<foundation::LocalizedAudioResource> stampAudioResource;
    Ref<foundation::LocalizedAudioResource> stampExtraAudioResource;

    /// Once for each mark made.
    Observable<Unit> OnStamp() const { return onStamp_; }

    Observable<Ref<passengers::PassportView>> OnCollideWithPassport() const override { return onPassport_; }
    Observable<Ref<passengers::PassengerStampAreaView>> OnCollideWithPassenger() const override { return onPassenger_; }
    void StampPassport(passengers::PassportView& passport, bool approved) override;
    void StampPassenger(passengers::PassengerStampAreaView& passenger, bool approved) override;

private:
    void Start() override;
    void OnDestroyed() override { presenter_.reset(); }
    void Touch(const Object& touched);
    void PassThroughPassport();
    void SetSolid(bool isSolid);
    void Thump();

    std::optional<StampPresenter> presenter_;
    CompositeDisposable passingThrough_;
    Subject<Ref<passengers::PassportView>> onPassport_;
    Subject<Ref<passengers::PassengerStampAreaView>> onPassenger_;
    Subject<> onStamp_;
};

}  // namespace velmora::items
