#include "engine/render/scene_painter.h"

#include <GLES3/gl3.h>

#include "engine/render/screen.h"

namespace velmora {
namespace {

/// Every OpenGL ES 3 has four. On a software rasteriser they cost about as much as filtering the finished picture,
/// and leave text sharp.
constexpr int SmoothSamples = 4;
constexpr std::size_t SheetsKept = 3;
constexpr Color EmptyScreen = Color::Hex(0x1F2F4A);

bool HasShadows() { return Screen::QualityLevel() > 0; }

void Clear(std::optional<Color> color) {
    gl::SetState(gl::Blend::Off, gl::Depth::TestAndWrite);
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Copy(GLuint from, GLuint to, glm::ivec2 size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

void ScenePainter::CastShadows(const Scenery& scenery, const View& viewer) {
    if (HasShadows()) statistics_.shadowTriangles += shadowMap_.Update(scenery, viewer, batcher_);
}

void ScenePainter::PaintTexture(const Scenery& scenery, const Shot& shot, RenderTexture& target) {
    Sheet& sheet = SheetFor(shot.view.size);
    sheet.Bind(shot.view.size, SmoothSamples);
    Clear(shot.backgroundColor);
    Paint(scenery, shot);
    Copy(sheet.framebuffer.Id(), target.Framebuffer(), sheet.size);
    target.OnDrawn();
}

void ScenePainter::PaintScreen(const Scenery& scenery, std::span<const Shot> shots) {
    const glm::ivec2 size = Screen::Size();
    screenSheet_.Bind(size, Screen::QualityLevel() == Screen::HighestQuality ? SmoothSamples : 0);
    if (shots.empty() || shots.front().background == Background::None) Clear(EmptyScreen);
    for (const Shot& shot : shots) {
        Clear(shot.background == Background::Color ? std::optional(shot.backgroundColor.WithAlpha(1)) : std::nullopt);
        Paint(scenery, shot);
    }
    screen_.Bind(size, 0, false);
    Copy(screenSheet_.framebuffer.Id(), screen_.framebuffer.Id(), size);
}

void ScenePainter::CopyScreenToWindow() { Copy(screen_.framebuffer.Id(), 0, screen_.size); }

Image ScenePainter::ReadScreen() { return ReadFramebuffer(screen_.framebuffer.Id(), screen_.size.x, screen_.size.y); }

ScenePainter::Sheet& ScenePainter::SheetFor(glm::ivec2 size) {
    const auto found = std::ranges::find(sheets_, size, &Sheet::size);
    if (found != sheets_.end()) {
        sheets_.splice(sheets_.begin(), sheets_, found);
    } else {
        if (sheets_.size() == SheetsKept) sheets_.pop_back();
        sheets_.emplace_front();
    }
    return sheets_.front();
}

void ScenePainter::Paint(const Scenery& scenery, const Shot& shot) {
    const View& view = shot.view;
    if (shot.lighting) {
        surfaces_.Begin(view, *shot.lighting, {}, nullptr);
    } else {
        surfaces_.Begin(view, scenery.lighting, scenery.lamps, HasShadows() ? &shadowMap_ : nullptr);
    }

    std::vector<const MeshDraw*> visible;
    for (const MeshDraw& draw : scenery.meshes) {
        if (view.Shows(draw.layer) && view.MaySee(draw.bounds)) visible.push_back(&draw);
    }

    PaintOpaque(visible, view.eye.position);
    for (const MeshDraw* draw : visible) {
        if (!draw->outline || draw->material->IsSeenThrough()) continue;
        surfaces_.UseOutline(*draw->outline);
        Draw({&draw, 1}, Triangles::Opaque);
    }
    if (shot.background == Background::Sky) surfaces_.PaintSky();
    PaintBlended(visible, scenery, view);
}

void ScenePainter::PaintOpaque(std::vector<const MeshDraw*> draws, Vec3 eye) {
    std::erase_if(draws, [](const MeshDraw* draw) {
        return draw->material->IsSeenThrough() || draw->mesh->OpaqueTriangleCount() == 0;
    });

    // What is hidden by then is not shaded. Going by the farthest corner puts floors and walls last.
    const auto reach = [eye](const MeshDraw* draw) {
        return glm::length(glm::abs(draw->bounds.Center() - eye) + draw->bounds.Size() * 0.5f);
    };
    std::ranges::stable_sort(draws, {}, reach);
    auto batches = MeshBatcher::Group(draws, true);
    std::ranges::stable_sort(batches, {}, [&](MeshBatcher::Batch batch) { return reach(batch.front()); });

    for (const auto batch : batches) {
        surfaces_.UseSurface(batch, Triangles::Opaque);
        Draw(batch, Triangles::Opaque);
    }
}

void ScenePainter::PaintBlended(std::span<const MeshDraw* const> draws, const Scenery& scenery, const View& view) {
    struct Entry {
        Vec3 point;
        const MeshDraw* mesh;
        IWorldDrawing* drawing;
    };
    std::vector<Entry> entries;
    for (const MeshDraw* draw : draws) {
        const bool hasGlass = draw->mesh->OpaqueTriangleCount() < draw->mesh->TriangleCount();
        if (!hasGlass && !draw->material->IsSeenThrough()) continue;
        const Vec3 point = draw->posed ? draw->bounds.Center() : draw->matrix * Vec4(draw->mesh->GlassCenter(), 1);
        entries.push_back({point, draw, nullptr});
    }
    for (IWorldDrawing* drawing : scenery.drawings) {
        Guarded([&] {
            if (const auto point = drawing->SortPoint(view)) entries.push_back({*point, nullptr, drawing});
        });
    }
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
    ++statistics_.drawCalls;
}

void ScenePainter::Sheet::Bind(glm::ivec2 newSize, int newSamples, bool withDepth) {
    const bool fits = framebuffer.Exists() && size == newSize && samples == newSamples;
    size = newSize;
    samples = newSamples;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, size.x, size.y);
    if (fits) return;

    const auto attach = [this](gl::Handle& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (withDepth) attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

}  // namespace velmora
