/*
 * Shows one wire, whole or cut, and reports its cut once. A tap calls the cutter over, the
 * cutter's presenter calls Cut, and the event raised there tells the bomb's presenter which wire
 * went. Apart from that, the wire glows while a collider of the cutter touches it.
 */
#include "round/bomb/cable_view.h"

#include "engine/interaction/interactable.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "foundation/audio/localized_audio.h"
#include "foundation/layers.h"
#include "round/bomb/bomb_button.h"
#include "round/bomb/cable_cutter.h"

namespace velmora::round {

void CableView::OnCreated() {
    uncutCableMeshRenderer->OwnMaterial();
    MakeDim();
}

void CableView::Start() {
    if (tapInteractable) {
        tapInteractable->OnSelectEntered().Subscribe(*this, [this] {
            // The cutter is looked up at each tap; without one in the scene the tap does nothing.
            if (const auto cutter = Scenes::FindComponent<CableCutterView>()) cutter->ReachFor(*this);
        });
    }
    auto& contacts = Contacts::Of(*this);
    const auto isCutter = [](const Contact& contact) {
        return contact.other && contact.other->GetObject().HasTag(foundation::tags::CableCutter);
    };
    contacts.triggerEntered.Subscribe(*this, [this, isCutter](const Contact& contact) {
        if (!isCutter(contact)) return;
        // Colliders are remembered one by one, because the cutter may touch with several. If two
        // enter and one leaves, the wire stays bright until the other has gone too.
        cutters_.insert(contact.other.Get());
        Log::Info("{} OnTriggerEnter:{}", GetObject().Name(), contact.OtherObject().Name());
        MakeBright();
    });
    contacts.triggerExited.Subscribe(*this, [this, isCutter](const Contact& contact) {
        if (!isCutter(contact)) return;
        cutters_.erase(contact.other.Get());
        Log::Info("{} OnTriggerExit:{}", GetObject().Name(), contact.OtherObject().Name());
        if (cutters_.empty()) MakeDim();
    });
}

void CableView::Cut() {
    // A wire lacking its sound or either container cannot be cut: nothing changes and no event is
    // raised.
    if (alreadyCut_ || !cutAudioResource || !uncutCableContainer || !cutCableContainer) return;
    alreadyCut_ = true;
    cutAudioResource->Reproduce();
    cutCableContainer->SetActive(true);
    uncutCableContainer->SetActive(false);
    // Comes last, so that listeners find IsCut true and the cut model already in place.
    onCableCut_.OnNext();
}

void CableView::SetColor(Color color) {
    // Kept for MakeBright, which derives the glow from it.
    baseColor_ = color;
    for (const auto& renderer : cableMeshRenderers) renderer->OwnMaterial()->color = color;
    uncutCableMeshRenderer->OwnMaterial()->color = color;
}

void CableView::MakeDim() {
    auto& material = *uncutCableMeshRenderer->OwnMaterial();
    material.emission = Color(0, 0, 0, 1);
    material.rimColor.a = 0;
}

void CableView::MakeBright() {
    auto& material = *uncutCableMeshRenderer->OwnMaterial();
    material.emission = Glow(baseColor_, 0.8f);
    material.rimColor.a = 0.8f;
}

}  // namespace velmora::round
