#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace velmora {
class Interactable;
class Renderer;
struct Material;
}  // namespace velmora
namespace velmora::foundation {
class LocalizedAudioResource;
}

// The bomb's coloured keys.
namespace velmora::round {

/// The light a lit key or a wire under the cutter gives: its own colour, brighter.
Color Glow(Color color, float factor);

/// One of the device's coloured light buttons.
class BombColoredButton final : public Component {
public:
    Ref<Interactable> button;
    Ref<Renderer> buttonRenderer;
    Ref<foundation::LocalizedAudioResource> sfxResource;

    void SetColor(Color color);
    void SetLightOn(bool on);
    void SetDefuseLightOn();
    void EnableInteraction();
    void DisableInteraction();
    void PlaySfx();
    bool IsLit() const { return lit_; }

    Observable<Unit> OnButtonPressed() const;
    Observable<Unit> OnButtonReleased() const;

private:
    void Show(const Material& material);

    Color color_ = Color(1, 1, 1, 1);
    bool lit_ = false;
};

/// Logs each press and release of the interactable on its object.
class ButtonDebugger final : public Component {
private:
    void Start() override;
};

}  // namespace velmora::round
