#pragma once

#include "engine/render/draw_hook.h"
#include "engine/scene/component.h"

namespace velmora {

/// A component that paints itself in the world while it runs.
class Effect : public Component, public IWorldDrawing {
protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace velmora
