#pragma once

#include <list>

#include "engine/render/render_system.h"
#include "engine/render/surface_painter.h"

namespace velmora {

/// Turns scenery into pixels: culls, batches and orders it, and owns the buffers that it is drawn in.
class ScenePainter {
public:
    /// For the shots that follow.
    void CastShadows(const Scenery& scenery, const View& viewer);

    void PaintTexture(const Scenery& scenery, const Shot& shot, RenderTexture& target);
    /// Leaves the screen's picture as the target in use, for overlays.
    void PaintScreen(const Scenery& scenery, std::span<const Shot> shots);
    void CopyScreenToWindow();
    Image ReadScreen();

    /// What was drawn since the last call.
    RenderSystem::Statistics TakeStatistics() { return std::exchange(statistics_, {}); }

private:
    /// Colour and depth to draw in, with several samples a pixel where edges are smoothed.
    struct Sheet {
        glm::ivec2 size;
        int samples = 0;
        gl::Handle framebuffer{gl::Kind::Framebuffer};
        gl::Handle color{gl::Kind::Renderbuffer};
        gl::Handle depth{gl::Kind::Renderbuffer};

        void Bind(glm::ivec2 newSize, int newSamples, bool withDepth = true);
    };

    Sheet& SheetFor(glm::ivec2 size);
    void Paint(const Scenery& scenery, const Shot& shot);
    void PaintOpaque(std::vector<const MeshDraw*> draws, Vec3 eye);
    void PaintBlended(std::span<const MeshDraw* const> draws, const Scenery& scenery, const View& view);
    void Draw(MeshBatcher::Batch batch, Triangles triangles);

    MeshBatcher batcher_;
    ShadowMap shadowMap_;
    SurfacePainter surfaces_;
    Sheet screenSheet_;
    Sheet screen_;
    /// For textures, the most recently used first.
    std::list<Sheet> sheets_;
    RenderSystem::Statistics statistics_;
};

}  // namespace velmora
