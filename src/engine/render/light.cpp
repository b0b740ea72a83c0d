/*
 * Enters each daylight and lamp in the render system's lists when it is enabled, and removes it
 * when disabled.
 */
#include "engine/render/light.h"

#include "engine/render/render_system.h"

namespace velmora {

void Daylight::OnEnabled() { RenderSystem::Get().daylights.Add(*this); }
void Daylight::OnDisabled() { RenderSystem::Get().daylights.Remove(*this); }

void Light::OnEnabled() { RenderSystem::Get().lights.Add(*this); }
void Light::OnDisabled() { RenderSystem::Get().lights.Remove(*this); }

}  // namespace velmora
