/*
 * Renders a subject alone into a texture. Gather collects the draws of an object's tree, and
 * Photograph measures them from the viewer's side, fits an orthographic view around them and reads
 * the result back. The measuring covers meshes alone, so a subject that has nothing but other
 * drawings comes out blank.
 */
#include "engine/render/picture.h"

#include <limits>

#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_painter.h"

namespace velmora {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
/// Metres kept free before and behind the subject.
constexpr float Clearance = 1;

/// The box of every vertex, seen by a viewer at the origin.
Bounds Outlines(const Scenery& scenery, const Mat4& toViewer) {
    // Inside out, so that the first point replaces both ends. Without any points the size stays
    // infinite, which Photograph takes as nothing to draw.
    Bounds bounds{Vec3(Infinity), Vec3(-Infinity)};
    for (const MeshDraw& draw : scenery.meshes) {
        const Mat4 matrix = toViewer * draw.matrix;
        const auto include = [&](const auto& points) {
            for (const auto& point : points) {
                const Vec3 seen = matrix * Vec4(point.position, 1);
                bounds = bounds.Including({seen, seen});
            }
        };
        draw.posed ? include(draw.posed->Points()) : include(draw.mesh->Data().vertices);
    }
    return bounds;
}

std::shared_ptr<Texture> Photograph(const Scenery& scenery, const Mat4& subjectMatrix, Quat subjectRotation,
                                    const PictureOptions& options) {
    const auto blank = [&] {
        return std::make_shared<Texture>(Image(options.width, options.height, options.background));
    };
    if (!gl::IsAvailable()) return blank();

    const Quat viewer = subjectRotation * options.viewer;
    const Mat4 toViewer = glm::mat4_cast(glm::inverse(viewer));
    const Bounds whole = Outlines(scenery, toViewer);
    const Bounds framed = options.frame ? options.frame->Transformed(toViewer * subjectMatrix) : whole;

    const Vec2 size(options.width, options.height);
    // The larger scale of the two makes both sides fit and keeps pixels square. A subject 2 m wide
    // and 1 m high, at 256 x 256 with a margin of 0.06, gets a half size of 2 / 0.88 / 2 = 1.136 m
    // each way. The margin has to stay below 0.5.
    const Vec2 metresPerPixel = Vec2(framed.Size()) / (size * (1 - 2 * options.margin));
    const Vec2 halfSize = size * std::max(metresPerPixel.x, metresPerPixel.y) / 2.f;
    // Written as a negation so that a NaN ends up blank too.
    if (!IsFinite(whole.Size()) || !(halfSize.x > 0)) return blank();

    // From far away, every point is seen from the same side.
    const float distance = Clearance + 10 * halfSize.y;
    // The viewer's space is only turned, not moved, so turning the point back gives its place in
    // the world.
    const Vec3 eye = viewer * Vec3(Vec2(framed.Center()), whole.min.z - distance);
    // The depth range spans the whole subject even when a smaller frame is asked for, so parts
    // that reach out of the frame towards the viewer aren't cut open.
    const Mat4 projection = Orthographic(halfSize, distance - Clearance, distance + whole.Size().z + Clearance);
    const Shot shot{View({eye, viewer}, projection, glm::ivec2(size)), Background::Color, options.background,
                    Lighting::Studio(viewer)};

    RenderTexture target(options.width, options.height);
    RenderSystem::Get().Painter().PaintTexture(scenery, shot, target);
    return std::make_shared<Texture>(target.ReadPixels());
}

// The object's own active state goes unchecked, which lets an inactive one be pictured. An
// inactive child takes everything below it out as well.
void Gather(Object& object, Scenery& scenery) {
    for (const auto& renderer : object.GetAll<Renderer>()) {
        if (const MeshDraw* draw = renderer->IsEnabled() ? renderer->CurrentDraw() : nullptr) {
            scenery.meshes.push_back(*draw);
        }
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf()) Gather(*child, scenery);
    }
}

}  // namespace

std::shared_ptr<Texture> RenderPicture(Object& subject, const PictureOptions& options) {
    Scenery scenery;
    Gather(subject, scenery);
    for (const auto& drawing : subject.GetAllInChildren<IWorldDrawing>()) scenery.drawings.push_back(drawing.Get());
    return Photograph(scenery, subject.Matrix(), subject.Rotation(), options);
}

std::shared_ptr<Texture> RenderPicture(const Mesh& subject, const PictureOptions& options, const Material& material) {
    const Scenery scenery{.meshes = {{.mesh = &subject, .material = &material, .bounds = subject.LocalBounds()}}};
    return Photograph(scenery, {}, {}, options);
}

}  // namespace velmora
