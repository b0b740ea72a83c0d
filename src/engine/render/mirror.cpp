#include "engine/render/mirror.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace velmora {
namespace {

constexpr Color GlassTint = Color::Hex(0xEAF4FA);
/// Metres before the glass at which the reflection begins, so that it leaves out the glass itself.
constexpr float Clearance = 0.005f;

}  // namespace

void Mirror::OnCreated() {
    const glm::ivec2 resolution = glm::ceil(size_ * (float(pixels) / std::max(size_.x, size_.y)));
    camera_ = GetObject().AddChild("Reflection").Add<Camera>();
    camera_->target = std::make_shared<RenderTexture>(resolution.x, resolution.y);
    camera_->SetEnabled(false);

    glass_ = GetObject().AddChild("Glass").Add<MeshRenderer>(Mesh::Quad(size_));
    glass_->castsShadow = false;
    // The camera looks out from behind the glass, so its picture is turned left to right.
    *glass_->OwnMaterial() = {
        .color = GlassTint, .texture = camera_->target, .textureOffset = {1, 0}, .textureScale = {-1, 1}, .glow = 1};
}

void Mirror::LateUpdate() {
    const Ref<Camera> viewer = Camera::Main();
    const Object& frame = GetObject();
    const Vec3 eye =
        viewer ? glm::inverse(frame.Rotation()) * (viewer->GetObject().Position() - frame.Position()) : Vec3();
    camera_->SetEnabled(eye.z < -Clearance && viewer->GetView().MaySee(glass_->WorldBounds()));
    if (!camera_->IsEnabled()) return;

    // From the eye's image, the glass is a window on the room.
    const Vec3 image(eye.x, eye.y, -eye.z);
    camera_->GetObject().SetPose({frame.Position() + frame.Rotation() * image, frame.Rotation() * Euler(0, 180, 0)});
    const float nearClip = image.z + Clearance;
    const Vec2 center = Vec2(image.x, -image.y) * (nearClip / image.z);
    const Vec2 half = size_ * Vec2(frame.Scale()) / 2.f * (nearClip / image.z);
    const Mat4 rightHanded = glm::frustumRH_NO(center.x - half.x, center.x + half.x, center.y - half.y,
                                               center.y + half.y, nearClip, nearClip + viewer->farClip);
    camera_->customProjection = rightHanded * Compose({}, {}, {1, 1, -1});
    camera_->layers = layers;
}

void Mirror::OnDisabled() {
    if (camera_) camera_->SetEnabled(false);
}

}  // namespace velmora
