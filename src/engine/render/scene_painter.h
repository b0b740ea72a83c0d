#pragma once

#include <list>

#include "engine/render/draw_target.h"
#include "engine/render/render_system.h"
#include "engine/render/surface_painter.h"

namespace velmora {

/// Turns scenery into pixels: culls, batches and orders it, and owns the buffers that it is drawn in.
class ScenePainter {
public:
    /// For the shots that follow.
    void CastShadows(const Scenery& scenery, const View& viewer);

    /// The smoothing for what is drawn every frame, by the quality level and the machine.
    static Smoothing AffordableSmoothing();

    void PaintTexture(const Scenery& scenery, const Shot& shot, RenderTexture& texture,
                      Smoothing smoothing = Smoothing::Samples);
    /// Leaves the screen's picture as the target in use, for overlays.
    void PaintScreen(const Scenery& scenery, std::span<const Shot> shots);
    void CopyScreenToWindow();
    Image ReadScreen();

    /// What was drawn since the last call.
    RenderSystem::Statistics TakeStatistics() { return std::exchange(statistics_, {}); }

private:
    DrawTarget& TargetFor(glm::ivec2 size);
    void Paint(const Scenery& scenery, const Shot& shot, DrawTarget& target, std::optional<Color> background);
    void PaintOpaque(std::vector<const MeshDraw*> draws, Vec3 eye);
    void PaintOutlines(std::vector<const MeshDraw*> draws);
    void PaintBlended(std::span<const MeshDraw* const> draws, const Scenery& scenery, const View& view);
    void Draw(MeshBatcher::Batch batch, Triangles triangles);

    MeshBatcher batcher_;
    ShadowMap shadowMap_;
    SurfacePainter surfaces_;
    DrawTarget screenTarget_;
    /// Where the screen's samples are resolved, if it has any.
    DrawTarget resolvedScreen_;
    DrawTarget* screen_ = &screenTarget_;
    /// For textures, the most recently used first.
    std::list<DrawTarget> textureTargets_;
    RenderSystem::Statistics statistics_;
};

}  // namespace velmora
