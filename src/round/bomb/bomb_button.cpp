/*
 * Drives the look and the input of the bomb's coloured keys. Each change of light copies the
 * current material, alters colour and emission, and writes it back, so the other material settings
 * stay as they were. The colour given to SetColor is the base for each state, which keeps repeated
 * changes from adding up.
 */
#include "round/bomb/bomb_button.h"

#include "engine/interaction/interactable.h"
#include "engine/render/renderer.h"
#include "foundation/audio/localized_audio.h"

namespace velmora::round {
namespace {

/// The base colour is kept opaque, so that a dimmed button is not seen through.
Color Scaled(Color color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }

}  // namespace

// Channels may go above 1, as 0.8 at factor 2 gives 1.6, while alpha is fixed at 1.
Color Glow(Color color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, 1}; }

// Also puts the key out, since the material must be rewritten for the new colour to show.
void BombColoredButton::SetColor(Color color) {
    color_ = color;
    SetLightOn(false);
}

void BombColoredButton::Show(const Material& material) { *buttonRenderer->OwnMaterial() = material; }

void BombColoredButton::SetLightOn(bool on) {
    lit_ = on;
    Material material = *buttonRenderer->OwnMaterial();
    material.color = on ? Scaled(color_, 1.1f) : color_;
    material.emission = on ? Glow(color_, 2) : Color(0, 0, 0, 1);
    Show(material);
}

void BombColoredButton::SetDefuseLightOn() {
    lit_ = true;
    Material material = *buttonRenderer->OwnMaterial();
    material.color = Scaled(color_, 1.1f);
    material.emission = Glow(color_, 2.5f);
    Show(material);
}

// Restores input only; the key stays dimmed until SetLightOn or another light call repaints it.
void BombColoredButton::EnableInteraction() { button->SetEnabled(true); }

void BombColoredButton::DisableInteraction() {
    button->SetEnabled(false);
    lit_ = false;
    Material material = *buttonRenderer->OwnMaterial();
    // At 0.6 of the base colour a disabled key looks darker than an unlit one, which shows the
    // full base colour.
    material.color = Scaled(color_, 0.6f);
    material.emission = Color(0, 0, 0, 1);
    Show(material);
}

void BombColoredButton::PlaySfx() { foundation::Play(sfxResource); }

Observable<Unit> BombColoredButton::OnButtonPressed() const { return button->OnSelectEntered().AsUnit(); }
Observable<Unit> BombColoredButton::OnButtonReleased() const { return button->OnSelectExited().AsUnit(); }

void ButtonDebugger::Start() {
    const auto interactable = GetObject().Get<Interactable>();
    if (!interactable) return;
    interactable->OnSelectEntered().Subscribe(*this, [this] { Log::Info("Pressed: {}", GetObject().Name()); });
    interactable->OnSelectExited().Subscribe(*this, [this] { Log::Info("Released: {}", GetObject().Name()); });
}

}  // namespace velmora::round
