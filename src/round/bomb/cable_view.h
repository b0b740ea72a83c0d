#pragma once

#include <set>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "round/bomb/defuse.h"

namespace velmora {
class Collider;
class Interactable;
class Renderer;
}  // namespace velmora
namespace velmora::foundation {
class LocalizedAudioResource;
}

namespace velmora::round {

/// One wire of the device. It glows while the cutter's jaws are about it.
class CableView final : public Component, public ICableView {
public:
    Ref<Object> uncutCableContainer;
    Ref<Object> cutCableContainer;
    std::vector<Ref<Renderer>> cableMeshRenderers;
    Ref<Renderer> uncutCableMeshRenderer;
    Ref<foundation::LocalizedAudioResource> cutAudioResource;
    /// A tap on it: the cutter is brought to it.
    Ref<Interactable> tapInteractable;

    void Cut() override;
    Observable<Unit> OnCableCut() const override { return onCableCut_; }
    void SetColor(Color color);
    void MakeDim();
    void MakeBright();
    bool IsCut() const { return alreadyCut_; }

private:
    void OnCreated() override;
    void Start() override;

    Subject<> onCableCut_;
    Color baseColor_ = Color(1, 1, 1, 1);
    std::set<const Collider*> cutters_;
    bool alreadyCut_ = false;
};

}  // namespace velmora::round
