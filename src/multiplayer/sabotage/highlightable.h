#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace velmora::multiplayer {

/// A player's replica, outlined in the aiming player's colour for the seat he aims at.
class Highlightable final : public Component {
public:
    std::vector<Ref<Renderer>> renderers;
    /// By seat.
    std::vector<Outline> outlines;

    void Highlight(int slot);
    void Unhighlight();

private:
    void Start() override;

    int slot_ = 0;
};

}  // namespace velmora::multiplayer
