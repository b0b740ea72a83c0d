#include "engine/render/effect.h"

#include "engine/render/render_system.h"

namespace velmora {

// Lists the effect among the render system's world drawings only while it is enabled.
void Effect::OnEnabled() { RenderSystem::Get().worldDrawings.Add(*this); }
void Effect::OnDisabled() { RenderSystem::Get().worldDrawings.Remove(*this); }

}  // namespace velmora
