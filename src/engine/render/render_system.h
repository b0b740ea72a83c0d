#pragma once

#include <algorithm>

#include "engine/render/draw_hook.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"

namespace velmora {

class Camera;
class Daylight;
class Light;
class Renderer;
class RenderTexture;
class ScenePainter;
struct Scenery;

/// The components of one kind that are running, oldest first. Each joins in OnEnabled and leaves in OnDisabled.
template <class T>
class Roster {
public:
    void Add(T& member) { members_.push_back(&member); }
    void Remove(T& member) { std::erase(members_, &member); }
    const std::vector<T*>& All() const { return members_; }

private:
    std::vector<T*> members_;
};

/// Draws the frame: the shadows, the cameras with a target, the screen's cameras by depth, then the overlays.
/// With no window it draws nothing, and all that it would have drawn stays blank.
class RenderSystem final : public System {
public:
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
        int shadowTriangles = 0;
    };

    RenderSystem();
    ~RenderSystem() override;

    static RenderSystem& Get() { return World::Get<RenderSystem>(); }

    /// Draws the world as it stands and returns the screen's picture.
    Image CaptureScreen();
    /// Of the meshes of the last frame drawn.
    const Statistics& LastFrame() const { return lastFrame_; }

    /// Draws what one camera sees into a texture, now.
    void Draw(Camera& camera, RenderTexture& target);
    ScenePainter& Painter() { return *painter_; }

    Roster<Camera> cameras;
    Roster<Renderer> renderers;
    Roster<Light> lights;
    Roster<Daylight> daylights;
    Roster<IWorldDrawing> worldDrawings;
    Roster<IScreenDrawing> screenDrawings;

private:
    void Run(Phase phase) override;
    void DrawFrame();
    void DrawOverlays();
    Scenery GatherScenery(LayerMask layers) const;

    std::unique_ptr<ScenePainter> painter_;
    Statistics lastFrame_;
};

}  // namespace velmora
