/*
 * Lights a renderer's outline from the hover and select state of the interactable on its own
 * object, working that state out afresh at each of four signals.
 */
#include "engine/interaction/material_instance_helper.h"

namespace velmora {

void MaterialInstanceHelper::OnEnabled() {
    const auto interactable = GetObject().Get<Interactable>();
    if (!interactable) return;
    const auto refresh = [this, interactable] {
        Light(interactable && (interactable->IsHovered() || interactable->IsSelected()));
    };
    for (const auto& signal : {interactable->OnHoverEntered(), interactable->OnHoverExited(),
                               interactable->OnSelectEntered(), interactable->OnSelectExited()})
        signal.Subscribe(watching_, refresh);
    // An interactable that is already hovered or held would otherwise stay dark until its next
    // signal.
    refresh();
}

void MaterialInstanceHelper::OnDisabled() {
    watching_.Clear();
    Light(false);
}

void MaterialInstanceHelper::Light(bool lit) {
    isLit_ = lit;
    if (renderer) renderer->outline = lit ? std::optional(highlight) : std::nullopt;
}

}  // namespace velmora
