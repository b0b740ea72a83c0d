/*
 * Makes one picture out of the components that are enabled. DrawFrame gathers them into a Scenery,
 * casts the shadows, has the painter fill the camera textures and then the screen, and lays the
 * vignette and overlays on top. The picture stays with the painter until Run copies it to the
 * window or CaptureScreen reads it back.
 */
#include "engine/render/render_system.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/render/vignette.h"

namespace velmora {
namespace {

constexpr VignetteParameters DarkCorners{
    .apertureSize = 0.55f, .feathering = 0.9f, .color = Color::Hex(0x1F2F4A, 0.3f)};

}  // namespace

RenderSystem::RenderSystem() : painter_(std::make_unique<ScenePainter>()) {}
// Defined here, where ScenePainter is a complete type, as the unique_ptr needs in order to delete
// it.
RenderSystem::~RenderSystem() = default;

void RenderSystem::Run(Phase phase) {
    if (phase != Phase::Draw || !gl::IsAvailable()) return;
    DrawFrame();
    painter_->CopyScreenToWindow();
}

Image RenderSystem::CaptureScreen() {
    if (!gl::IsAvailable()) return {Screen::Width(), Screen::Height()};
    DrawFrame();
    return painter_->ReadScreen();
}

void RenderSystem::Draw(Camera& camera, RenderTexture& target) {
    if (!gl::IsAvailable()) return;
    const Scenery scenery = GatherScenery(camera.layers);
    const Shot shot = camera.GetShot();
    // A shot with its own lighting is painted without the shadow map, so there is nothing to cast.
    if (!shot.lighting) painter_->CastShadows(scenery, shot.view);
    painter_->PaintTexture(scenery, shot, target);
}

void RenderSystem::DrawFrame() {
    std::vector<Camera*> byDepth = cameras.All();
    std::ranges::stable_sort(byDepth, {}, &Camera::depth);
    LayerMask layers = 0;
    for (const Camera* camera : byDepth) layers |= camera->layers;
    const Scenery scenery = GatherScenery(layers);

    // Drops the counts left by Draw since the last frame, so that lastFrame_ holds this frame
    // alone.
    painter_->TakeStatistics();
    const Ref<Camera> main = Camera::Main();
    // The frame's cameras share this one map, so it is laid out around the main camera or, without
    // one, the camera of lowest depth.
    if (!byDepth.empty()) painter_->CastShadows(scenery, (main ? *main : *byDepth.front()).GetView());

    std::vector<Shot> screenShots;
    for (const Camera* camera : byDepth) {
        if (camera->target) {
            painter_->PaintTexture(scenery, camera->GetShot(), *camera->target, ScenePainter::AffordableSmoothing());
        } else {
            // Held back until the loop is done, so that the screen can show textures painted in
            // this same frame, whatever the depths.
            screenShots.push_back(camera->GetShot());
        }
    }
    painter_->PaintScreen(scenery, screenShots);
    lastFrame_ = painter_->TakeStatistics();

    if (main && main->postProcessing) PaintVignette(DarkCorners);
    DrawOverlays();
}

void RenderSystem::DrawOverlays() {
    std::vector<IScreenDrawing*> overlays = screenDrawings.All();
    std::ranges::stable_sort(overlays, {}, &IScreenDrawing::ScreenOrder);
    for (IScreenDrawing* overlay : overlays) Guarded([&] { overlay->DrawOverScreen(); });
}

Scenery RenderSystem::GatherScenery(LayerMask layers) const {
    Scenery scenery{.drawings = worldDrawings.All()};
    scenery.meshes.reserve(renderers.All().size());
    for (Renderer* renderer : renderers.All()) {
        if (!renderer->GetObject().IsIn(layers)) continue;
        if (const MeshDraw* draw = renderer->CurrentDraw()) scenery.meshes.push_back(*draw);
    }
    for (const Light* light : lights.All()) scenery.lamps.push_back(light->CurrentLamp());
    // The daylight enabled last wins, and when it leaves the one before it takes over.
    if (!daylights.All().empty()) scenery.lighting = daylights.All().back()->lighting;
    return scenery;
}

}  // namespace velmora
