/*
 * Paints shots of a Scenery into draw targets and copies the results to textures, to the window or
 * into an image. CastShadows has to run before the shots that use its map. Paint then culls by
 * layer and view and draws in a fixed order: opaque triangles, outlines, sky, and at last what is
 * blended. The screen has a target of its own, while textures borrow from a small pool. The mesh
 * passes draw through Draw, which keeps the statistics.
 */
#include "engine/render/scene_painter.h"

#include <GLES3/gl3.h>

#include "engine/render/screen.h"

namespace velmora {
namespace {

constexpr std::size_t TextureTargetsKept = 3;
constexpr Color EmptyScreen = Color::Hex(0x1F2F4A);

bool HasShadows() { return Screen::QualityLevel() > 0; }

}  // namespace

void ScenePainter::CastShadows(const Scenery& scenery, const View& viewer) {
    if (HasShadows()) statistics_.shadowTriangles += shadowMap_.Update(scenery, viewer, batcher_);
}

Smoothing ScenePainter::AffordableSmoothing() {
    if (Screen::QualityLevel() < Screen::HighestQuality) return Smoothing::Off;
    return gl::IsSoftware() ? Smoothing::Filter : Smoothing::Samples;
}

void ScenePainter::PaintTexture(const Scenery& scenery, const Shot& shot, RenderTexture& texture, Smoothing smoothing) {
    DrawTarget& target = TargetFor(shot.view.size);
    target.Bind(shot.view.size, smoothing);
    // The background is passed whatever the shot's kind, since a pooled target may still hold
    // another camera's picture.
    Paint(scenery, shot, target, shot.backgroundColor);
    target.CopyTo(texture.Framebuffer());
    texture.OnDrawn();
}

void ScenePainter::PaintScreen(const Scenery& scenery, std::span<const Shot> shots) {
    const Smoothing smoothing = AffordableSmoothing();
    screen_ = &screenTarget_;
    screenTarget_.Bind(Screen::Size(), smoothing);
    // A first shot that draws over what is there would otherwise land on the last frame.
    if (shots.empty() || shots.front().background == Background::None) {
        screenTarget_.BeginOpaque(EmptyScreen);
        screenTarget_.EndOpaque();
    }
    for (const Shot& shot : shots) {
        const bool drawsOver = shot.background == Background::None;
        Paint(scenery, shot, screenTarget_,
              drawsOver ? std::nullopt : std::optional(shot.backgroundColor.WithAlpha(1)));
    }

    if (smoothing != Smoothing::Samples) return;
    // From here on the resolved picture is the screen, for ReadScreen and CopyScreenToWindow as
    // well. Without samples, screenTarget_ stays in that role.
    screen_ = &resolvedScreen_;
    resolvedScreen_.Bind(Screen::Size(), Smoothing::Off);
    screenTarget_.CopyTo(resolvedScreen_.Framebuffer());
}

void ScenePainter::CopyScreenToWindow() { screen_->CopyTo(0); }

Image ScenePainter::ReadScreen() {
    return ReadFramebuffer(screen_->Framebuffer(), screen_->Size().x, screen_->Size().y);
}

// Looks for an exact size and moves the match to the front, so the back is the one longest unused.
// After sizes A, B and C, a request for D drops A; cameras that take turns with four sizes would
// thus get a new target each time.
DrawTarget& ScenePainter::TargetFor(glm::ivec2 size) {
    const auto found = std::ranges::find(textureTargets_, size, &DrawTarget::Size);
    if (found != textureTargets_.end()) {
        textureTargets_.splice(textureTargets_.begin(), textureTargets_, found);
    } else {
        if (textureTargets_.size() == TextureTargetsKept) textureTargets_.pop_back();
        textureTargets_.emplace_front();
    }
    return textureTargets_.front();
}

void ScenePainter::Paint(const Scenery& scenery, const Shot& shot, DrawTarget& target,
                         std::optional<Color> background) {
    const View& view = shot.view;
    if (shot.lighting) {
        // A shot's own lighting comes without lamps or shadow map. In the other case the map is
        // still withheld at quality 0, where CastShadows does not update it.
        surfaces_.Begin(view, *shot.lighting, {}, nullptr);
    } else {
        surfaces_.Begin(view, scenery.lighting, scenery.lamps, HasShadows() ? &shadowMap_ : nullptr);
    }

    std::vector<const MeshDraw*> visible;
    for (const MeshDraw& draw : scenery.meshes) {
        if (view.Shows(draw.layer) && view.MaySee(draw.bounds)) visible.push_back(&draw);
    }

    target.BeginOpaque(background);
    PaintOpaque(visible, view.eye.position);
    PaintOutlines(visible);
    if (shot.background == Background::Sky) surfaces_.PaintSky();
    target.EndOpaque();
    // Comes last because blending mixes with the colour that is already there.
    PaintBlended(visible, scenery, view);
}

void ScenePainter::PaintOpaque(std::vector<const MeshDraw*> draws, Vec3 eye) {
    std::erase_if(draws, [](const MeshDraw* draw) {
        return draw->material->IsSeenThrough() || draw->mesh->OpaqueTriangleCount() == 0;
    });

    // What is hidden by then is not shaded. Going by the farthest corner puts floors and walls last.
    const auto reach = [eye](const MeshDraw* draw) {
        // Half the size is added on each axis to get to the far corner. Seen from the origin, a
        // flat 20 by 20 floor centred at (0, -1, 0) has a reach of about 14.2 and a unit cube at
        // (0, 0, 5) one of about 5.5, so the cube goes first although the floor's centre is
        // nearer.
        return glm::length(glm::abs(draw->bounds.Center() - eye) + draw->bounds.Size() * 0.5f);
    };
    std::ranges::stable_sort(draws, {}, reach);
    auto batches = MeshBatcher::Group(draws, true);
    // A batch takes its place from its front mesh, and the rest of it comes along whatever its own
    // reach.
    std::ranges::stable_sort(batches, {}, [&](MeshBatcher::Batch batch) { return reach(batch.front()); });

    for (const auto batch : batches) {
        surfaces_.UseSurface(batch, Triangles::Opaque);
        Draw(batch, Triangles::Opaque);
    }
}

void ScenePainter::PaintOutlines(std::vector<const MeshDraw*> draws) {
    std::erase_if(draws, [](const MeshDraw* draw) { return !draw->outline || draw->material->IsSeenThrough(); });
    if (draws.empty()) return;

    // The meshes are masked out first, or every nose and button would get a line of its own.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 1);
    // Sets the mask to 1 wherever an outlined mesh lies, on a failed depth test too. The second
    // pass counts on 0 everywhere else.
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    glColorMask(false, false, false, false);
    surfaces_.UseOutline({.width = 0});
    gl::SetState(gl::Blend::Off, gl::Depth::Off, gl::Cull::Back);
    for (const MeshDraw* draw : draws) Draw({&draw, 1}, Triangles::Opaque);

    // Colour has to be back on before the lines are drawn, and for all drawing after them.
    glColorMask(true, true, true, true);
    // Lines land where the mask is still 0, so outside all of the outlined meshes. They leave the
    // mask unchanged, so one line does not keep out the next.
    glStencilFunc(GL_EQUAL, 0, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    for (const MeshDraw* draw : draws) {
        surfaces_.UseOutline(*draw->outline);
        Draw({&draw, 1}, Triangles::Opaque);
    }
    glDisable(GL_STENCIL_TEST);
}

void ScenePainter::PaintBlended(std::span<const MeshDraw* const> draws, const Scenery& scenery, const View& view) {
    struct Entry {
        Vec3 point;
        const MeshDraw* mesh;
        IWorldDrawing* drawing;
    };
    std::vector<Entry> entries;
    for (const MeshDraw* draw : draws) {
        // With 100 opaque triangles out of 120, PaintOpaque has drawn the 100 and the other 20 are
        // left for here. A mesh with a seen-through material was skipped there and is drawn whole.
        const bool hasGlass = draw->mesh->OpaqueTriangleCount() < draw->mesh->TriangleCount();
        if (!hasGlass && !draw->material->IsSeenThrough()) continue;
        // The matrix of a posed mesh does nothing, so its world bounds supply the point.
        const Vec3 point = draw->posed ? draw->bounds.Center() : draw->matrix * Vec4(draw->mesh->GlassCenter(), 1);
        entries.push_back({point, draw, nullptr});
    }
    for (IWorldDrawing* drawing : scenery.drawings) {
        Guarded([&] {
            // A drawing that gives no point is left out of this view.
            if (const auto point = drawing->SortPoint(view)) entries.push_back({*point, nullptr, drawing});
        });
    }
    // Farthest first, so that nearer things blend over those behind. Meshes and drawings share one
    // list to be ordered against each other, which is also why meshes are drawn singly here and
    // not in batches.
    std::ranges::stable_sort(entries, std::greater(),
                             [&](const Entry& entry) { return glm::distance(entry.point, view.eye.position); });

    for (const Entry& entry : entries) {
        if (entry.drawing) {
            Guarded([&] { entry.drawing->DrawInWorld(view); });
            continue;
        }
        const Triangles triangles = entry.mesh->material->IsSeenThrough() ? Triangles::All : Triangles::Glass;
        surfaces_.UseSurface({&entry.mesh, 1}, triangles);
        Draw({&entry.mesh, 1}, triangles);
    }
}

void ScenePainter::Draw(MeshBatcher::Batch batch, Triangles triangles) {
    statistics_.triangles += batcher_.Draw(batch, triangles);
    // A batch counts once however many meshes it has. An outlined mesh adds two more calls, for
    // its mask and its line.
    ++statistics_.drawCalls;
}

}  // namespace velmora
