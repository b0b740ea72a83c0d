/*
 * Maps canvas units to pixels and to the world, and draws a canvas into either. `IsInWorld` picks
 * the branch in nearly every method, and both ways of drawing meet in `Draw` with a different
 * matrix. While enabled, a canvas is listed with the `Interface` and in one of the render system's
 * two lists.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/ui/font.h"
#include "engine/ui/interface.h"
#include "engine/ui/sheet.h"

namespace velmora::ui {
namespace {

constexpr float MetresPerOrder = 0.25f;

/// What all canvases draw with.
struct Studio final : System {
    QuadPainter painter;
    GlyphAtlas atlas;
};

}  // namespace

float Canvas::ScaleFactor() const {
    // The smaller ratio wins, so the reference area always fits: 1920 by 1440 pixels give 1.5 and
    // 2, hence a factor of 1.5 and a canvas of 1280 by 960. The lower bound of one pixel keeps the
    // factor above zero, since others divide by it.
    const Vec2 scale = glm::max(Screen::Size(), 1.f) / ReferenceSize;
    return std::min(scale.x, scale.y);
}

Vec2 Canvas::Size() const { return IsInWorld() ? worldSize_ : Screen::Size() / ScaleFactor(); }

Mat4 Canvas::ToWorld() const {
    return GetObject().Matrix() * Compose({}, {}, Vec3(IsInWorld() ? 1 / unitsPerMetre_ : 1));
}

std::optional<Vec2> Canvas::ToScreen(Vec2 point) const {
    // Canvas units count from the centre, pixels from a corner.
    if (!IsInWorld()) return point * ScaleFactor() + Screen::Size() * 0.5f;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 position = camera->WorldToScreenPoint(ToWorld() * Vec4(point, 0, 1));
    return position.z > 0 ? std::optional<Vec2>(position) : std::nullopt;
}

std::optional<Vec2> Canvas::FromScreen(Vec2 position) const {
    if (!IsInWorld()) return (position - Screen::Size() * 0.5f) / ScaleFactor();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(position);
    // In canvas space the canvas is the plane z = 0, so the hit is where the local z reaches 0.
    // The w of 0 keeps the translation out of the direction.
    const Mat4 toCanvas = glm::inverse(ToWorld());
    const Ray local{toCanvas * Vec4(ray.origin, 1), toCanvas * Vec4(ray.direction, 0)};
    // Accepts only rays that come from the reading side. This also rules out a parallel ray, which
    // would divide by zero below. The hit may still lie outside the canvas's size.
    if (!(local.origin.z < 0 && local.direction.z > 0)) return std::nullopt;
    return local.At(-local.origin.z / local.direction.z);
}

std::optional<Vec3> Canvas::SortPoint(const View& view) {
    const Object& object = GetObject();
    const Vec3 toEye = view.eye.position - object.Position();
    const Vec3 half(worldSize_ * 0.5f, 0);
    // The canvas is read along its forward axis, so an eye that can read it lies on the opposite
    // side.
    const bool facesEye = glm::dot(object.Forward(), toEye) < 0;
    if (!facesEye || !view.Shows(object.Layer()) || !view.MaySee(Bounds{-half, half}.Transformed(ToWorld())))
        return std::nullopt;
    // An order of 2 moves the point half a metre towards the eye. Only the sorting changes, not
    // where the canvas is drawn.
    return MoveTowards(object.Position(), view.eye.position, float(sortOrder) * MetresPerOrder);
}

void Canvas::DrawInWorld(const View& view) { Draw(view.viewProjection * ToWorld()); }

// Half the canvas size lands on 1, the edge of clip space: x = 640 on a canvas 1280 wide gives 640
// * 2 / 1280.
void Canvas::DrawOverScreen() { Draw(Compose({}, {}, Vec3(2.f / Size(), 1))); }

void Canvas::Draw(const Mat4& toClip) {
    Studio& studio = World::Get<Studio>();
    // Things in the world may hide a world canvas, while a screen canvas ignores depth.
    studio.painter.Begin(IsInWorld() ? gl::Depth::Test : gl::Depth::Off);
    Sheet(*this).Paint(studio.painter, studio.atlas, toClip);
    studio.painter.End();
}

bool Canvas::TakesPresses() const {
    // Uses real time, so a panel that opens while the game is paused still starts to answer.
    return IsRunning() && (!opensOver || Time::Now(Clock::Real) - heldOffSince_ >= openingMoment);
}

void Canvas::HoldOffPresses() { heldOffSince_ = Time::Now(Clock::Real); }

void Canvas::OnEnabled() {
    // The opening moment counts from each enabling, not just the first.
    HoldOffPresses();
    Interface::Get().canvases_.emplace_back(this);
    RenderSystem& renderer = RenderSystem::Get();
    IsInWorld() ? renderer.worldDrawings.Add(*this) : renderer.screenDrawings.Add(*this);
}

void Canvas::OnDisabled() {
    std::erase(Interface::Get().canvases_, Ref<Canvas>(this));
    RenderSystem& renderer = RenderSystem::Get();
    // Must pick the same list as `OnEnabled`. It does, because the scale behind `IsInWorld` is set
    // at construction.
    IsInWorld() ? renderer.worldDrawings.Remove(*this) : renderer.screenDrawings.Remove(*this);
}

}  // namespace velmora::ui
