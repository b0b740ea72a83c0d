#pragma once

#include "engine/interaction/interactable.h"
#include "engine/render/renderer.h"

namespace velmora {

/// Outlines a renderer while a hand hovers over or holds the interactable on its object, so that the player sees what
/// he is about to take. It does nothing until it is pointed at a renderer and switched on.
class MaterialInstanceHelper final : public Component {
public:
    Ref<Renderer> renderer;
    Outline highlight;

    bool IsLit() const { return isLit_; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Light(bool lit);

    CompositeDisposable watching_;
    bool isLit_ = false;
};

}  // namespace velmora
