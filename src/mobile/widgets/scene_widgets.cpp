#include "mobile/widgets/scene_widgets.h"

#include <cmath>

#include "app_services/api/remote_config.h"
#include "engine/device/device.h"
#include "engine/physics/contacts.h"
#include "engine/render/screen.h"
#include "foundation/audio/localized_audio.h"
#include "items/grab/grab_components.h"

namespace velmora::mobile {
namespace {

constexpr Seconds PressWindow = 1s;

std::string RemoteText(const std::string& key) {
    return app_services::RemoteConfigProvider::GetRemoteConfigService()->GetConfig(key);
}

float Wrapped(float degrees) {
    const float wrapped = std::fmod(degrees, 360.f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

}  // namespace

void NoTextRemoteConfigLinkButton::Start() {
    button->OnClick().ThrottleFirst(PressWindow, Clock::Real).Subscribe(*this, [this] {
        OpenRemoteAddress(RemoteText(buttonLinkRemoteConfigId));
    });
}

Vec3 BaseBillboard::GetFreezedRotation(Vec3 current, Vec3 target) const {
    return {Wrapped(freezeXAxis ? current.x : target.x), Wrapped(freezeYAxis ? current.y : target.y),
            Wrapped(freezeZAxis ? current.z : target.z)};
}

void BaseBillboard::LateUpdate() {
    if (const auto camera = Camera::Main()) UpdateElementRotation(*camera);
}

void BillboardElement::UpdateElementRotation(const Camera& camera) {
    const Vec3 target = EulerAngles(camera.GetObject().Rotation());
    GetObject().SetRotation(Euler(GetFreezedRotation(EulerAngles(GetObject().Rotation()), target)));
}

void BillboardPlayerPosition::UpdateElementRotation(const Camera& camera) {
    Vec3 direction = GetObject().Position() - camera.GetObject().Position();
    const float length = glm::length(direction);
    direction = length <= 1e-5f ? Vec3(0) : direction / length;
    const Vec3 target = length <= 1e-5f ? Vec3(0) : EulerAngles(LookRotation(direction));
    GetObject().SetRotation(Euler(GetFreezedRotation(EulerAngles(GetObject().Rotation()), target)));
}

void EnablePostProcessingOnQualityLevel::Start() {
    GetObject().Get<Camera>()->postProcessing = Screen::QualityLevel() == qualityLevel;
}

void ColliderSensorSoundHapticPlayer::OnCreated() {
    Contacts::Of(*this).triggerEntered.Subscribe(*this, [this](const Contact& contact) {
        if (IsRunning() && contact.OtherObject().HasTag(tag)) onTriggerEnter_.OnNext();
    });
}

void ColliderSensorSoundHapticPlayer::OnEnabled() {
    const Observable<Unit> contacts = onTriggerEnter_;
    (reproduceOnlyOnce ? contacts.Take(1) : contacts).Subscribe(armed_, [this] {
        if (audioSource) audioSource->Reproduce();
        if (hapticGrabbable) hapticGrabbable->SendCustomDurationHapticImpulse(impulseDuration);
    });
}

}  // namespace velmora::mobile
