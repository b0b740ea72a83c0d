/*
 * Converts points between the world and the pixels of a camera's target or the screen. Both
 * directions and the view use the one matrix from Projection, so they agree. Enabled cameras are
 * listed in the render system, where Main picks among those without a target.
 */
#include "engine/render/camera.h"

#include "engine/render/render_system.h"
#include "engine/render/screen.h"

namespace velmora {
namespace {

constexpr float DesignAspect = 16.f / 9;

}  // namespace

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : RenderSystem::Get().cameras.All()) {
        if (!camera->target && (!main || camera->depth <= main->depth)) main = camera;
    }
    return main;
}

void Camera::Render() {
    if (!target) throw InvalidOperationException(GetObject().Path() + " has no target to render into");
    RenderSystem::Get().Draw(*this, *target);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 local = glm::inverse(GetObject().Rotation()) * (point - GetObject().Position());
    const Vec4 clip = Projection() * Vec4(local, 1);
    // Under perspective a point in the camera's own plane has w = 0 and cannot be divided.
    if (clip.w == 0) return {};
    return {(Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(PixelSize()), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Mat4 projection = Projection();
    // Multiplying by the w of this depth undoes the perspective division. The two diagonal scales
    // then turn clip units back into metres, which holds only while the projection does not mix x
    // and y.
    const Vec4 onAxis = projection * Vec4(0, 0, point.z, 1);
    const Vec2 clip = (Vec2(point) / Vec2(PixelSize()) * 2.f - 1.f) * onAxis.w;
    const Vec2 across = (clip - Vec2(onAxis)) / Vec2(projection[0].x, projection[1].y);
    return GetObject().Position() + GetObject().Rotation() * Vec3(across, point.z);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorldPoint({point, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({point, nearClip + 1}) - origin)};
}

glm::ivec2 Camera::PixelSize() const {
    return target ? glm::ivec2(target->Width(), target->Height()) : glm::ivec2(Screen::Size());
}

View Camera::GetView() const { return {GetObject().GetPose(), Projection(), PixelSize(), layers}; }

Mat4 Camera::Projection() const {
    if (customProjection) return *customProjection;

    const Vec2 size = PixelSize();
    const float aspect = size.x / size.y;
    const Mat4 projection = orthographicSize ? Orthographic(Vec2(aspect, 1) * *orthographicSize, nearClip, farClip)
                                             : Perspective(fieldOfView, aspect, nearClip, farClip);
    // A 4:3 screen gives 1.333 / 1.778 = 0.75: x and y shrink to three quarters, which brings the
    // full 16:9 width into view.
    const float zoom = target ? 1 : std::min(aspect / DesignAspect, 1.f);
    return Compose({}, {}, {zoom, zoom, 1}) * projection;
}

void Camera::OnEnabled() { RenderSystem::Get().cameras.Add(*this); }
void Camera::OnDisabled() { RenderSystem::Get().cameras.Remove(*this); }

}  // namespace velmora
