#pragma once

#include "engine/physics/contacts.h"
#include "foundation/audio/localized_audio.h"
#include "items/api/droppable.h"
#include "items/api/item_controller.h"
#include "items/scanner/scanner_presenter.h"

namespace velmora::items {

/// The wand. As an item controller it is activated while its alert is on.
class ScannerView final : public AbstractItemController, public IScannerView {
public:
    Ref<GrabInteractable> grabInteractable;
    Ref<Object> alert;
    Ref<foundation::LocalizedAudioResource> alertAudioResource;
    Ref<BasePoofable> poofable;
    Ref<Respawnable> respawnable;
    Ref<Droppable> dropable;
    /// The sensor's trigger.
    Ref<Collider> collider;

    void TurnOnAlert() override;
    void TurnOffAlert() override;
    void Toggle(bool isOn) override;
    Observable<bool> OnGrabStateChanged() const override;
    /// Appears where it belongs.
    void Respawn();

private:
    void Start() override;
    void OnDestroyed() override { presenter_.reset(); }
    Ref<BaseHiddenPassengerItemArea> SensedArea(const Contact& contact) const;

    std::optional<ScannerPresenter> presenter_;
    CompositeDisposable hiding_;
};

}  // namespace velmora::items
