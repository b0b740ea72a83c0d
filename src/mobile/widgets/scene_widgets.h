#pragma once

#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "items/buttons/link_buttons.h"

namespace velmora::foundation {
class LocalizedAudioResource;
}

namespace velmora::items {
class HapticGrabbable;
}

namespace velmora::mobile {

using items::OpenRemoteAddress;

/// What a captioned link button offers its presenter: the same as the link buttons in the world.
using IRemoteConfigLinkButton = items::IRemoteConfigLinkPokeButton;
using RemoteConfigLinkButtonPresenter = items::RemoteConfigLinkPokeButtonPresenter;

/// A screen button whose caption and address come from remote configuration. A whole click presses it.
class RemoteConfigLinkButton final : public items::RemoteConfigLinkButton {
public:
    Ref<ui::Button> buttonInteractable;

    /// Without a served caption the scene's own stays, in the player's language.
    void SetText(const std::string& text) override {
        if (!text.empty()) items::RemoteConfigLinkButton::SetText(text);
    }

protected:
    Observable<Unit> Presses() const override { return buttonInteractable->OnClick(); }
};

class INoTextRemoteConfigLinkButton {
public:
    virtual ~INoTextRemoteConfigLinkButton() = default;

    /// The remote configuration key of the link, at each press that counts.
    virtual Observable<std::string> OnButtonPressed() const = 0;
    virtual void OpenLink(const std::string& address) = 0;
};

/// Opens the address that remote configuration gives the pressed link. The owner must not outlive the view.
struct NoTextRemoteConfigLinkButtonPresenter {
    static void With(Owner& owner, INoTextRemoteConfigLinkButton& view,
                     std::shared_ptr<app_services::IRemoteConfigService> service = {}) {
        items::OpenPressedLinks(
            owner, view.OnButtonPressed(), [&view](const std::string& address) { view.OpenLink(address); },
            std::move(service));
    }
};

/// A link button that keeps the caption the scene gives it.
class NoTextRemoteConfigLinkButton final : public Component, public INoTextRemoteConfigLinkButton {
public:
    std::string buttonLinkRemoteConfigId;
    Ref<ui::Button> button;

    Observable<std::string> OnButtonPressed() const override {
        return items::LinkPresses(button->OnClick(), buttonLinkRemoteConfigId);
    }
    void OpenLink(const std::string& address) override { OpenRemoteAddress(address); }

private:
    void Start() override { NoTextRemoteConfigLinkButtonPresenter::With(*this, *this); }
};

/// Keeps an object turned as the camera is, or towards it, about the axes that are not frozen.
class BaseBillboard : public Component {
public:
    bool freezeXAxis = false;
    bool freezeYAxis = false;
    bool freezeZAxis = false;

    /// The main camera's, taken when it starts. Once it is gone, the object turns no more.
    Ref<Object> camera;

    /// Per axis, the current angle when frozen, else the target's, in degrees.
    Vec3 GetFreezedRotation(Vec3 current, Vec3 target) const;

protected:
    virtual void UpdateElementRotation() = 0;

private:
    void Start() override;
    void LateUpdate() override;
};

/// Turned as the camera is.
class BillboardElement final : public BaseBillboard {
private:
    void UpdateElementRotation() override;
};

/// Turned away from the camera, so that its front faces it.
class BillboardPlayerPosition final : public BaseBillboard {
private:
    void UpdateElementRotation() override;
};

/// Keeps an object before the player at the camera's height, turned the way the view looks along the floor. It stays
/// put while the view turns a little, and glides back in front once the view has turned beyond its cone.
class CameraConeFollow final : public Component {
public:
    /// Degrees.
    float maxAngle = 30;
    /// Metres.
    float forwardOffset = 1;
    /// Unset, the main camera.
    Ref<Camera> camera;
    /// The share of the way home that it glides in a second.
    float speed = 1;

    /// Straight to its place before the camera.
    void RecenterImmediate();
    /// Glides home, or jumps there while the game is paused.
    void Recenter();
    /// Whether it faces away from the view, or stands off the view's line, by more than the angle in degrees.
    bool IsOutOfCone(float angle) const;
    Vec3 GetNewPosition() const;
    Quat GetNewRotation() const;
    void LerpTransform(Vec3 position, Quat rotation, float t);
    /// One frame's share of the way, at its speed.
    void LerpTransform(Vec3 position, Quat rotation) {
        LerpTransform(position, rotation, speed * Time::DeltaSeconds());
    }
    static bool IsPaused() { return Time::Scale() == 0; }

private:
    /// Once it is this close, a glide that the cone started ends.
    static constexpr float SettledAngle = 5;

    void OnCreated() override;
    void OnEnabled() override;
    void Update() override;
    void OnDestroyed() override { recenter_.Dispose(); }
    void StepHome() { LerpTransform(GetNewPosition(), GetNewRotation()); }
    Task<> GlideHome();
    /// The view's forward direction along the floor.
    Vec3 FlatForward() const;

    Ref<Object> cameraTransform_;
    Disposable recenter_;
};

/// Keeps an object a little way before the main camera, following it smoothly. After each recentring it is held on the
/// camera for a moment, so that it starts where the player looks.
class CameraFollow final : public Component {
public:
    /// Metres.
    float cameraDistance = 2;
    Seconds movementSmoothTime = 500ms;
    /// After every scene that finishes loading.
    bool recenterOnLoadScene = false;
    bool recenterOnStart = true;

    static constexpr Seconds FirstPositionDuration = 500ms;

    static Ref<Camera> TargetCamera() { return Camera::Main(); }
    void Recenter();
    void StartSmoothCameraFollow() { following_ = true; }
    void StopSmoothCameraFollow() { following_ = false; }
    /// Where it belongs before the main camera; its own place when there is none.
    Vec3 GetTargetPosition() const;

private:
    void Start() override;
    void Update() override;
    void OnDestroyed() override { placement_.Dispose(); }
    Task<> Place();

    Vec3 movementVelocity_{0};
    Seconds elapsedStartTime_{0};
    Disposable placement_;
    bool following_ = false;
};

/// Shows the variant of an object that the device is made for: the phone's, or one of two headsets'.
class EnableByPlatform final : public Component {
public:
    Ref<Object> mobileObject;
    Ref<Object> quest2Object;
    Ref<Object> quest3Object;

private:
    void OnCreated() override;
};

/// Lets a camera darken its corners only at one quality level, so that lower levels are spared the pass.
class EnablePostProcessingOnQualityLevel final : public Component {
public:
    int qualityLevel = 0;

private:
    void Start() override;
};

/// Sounds, and gives a short pulse, when a thing with the tag comes into its trigger.
class ColliderSensorSoundHapticPlayer final : public Component {
public:
    /// Once each time it is enabled.
    bool reproduceOnlyOnce = true;
    Ref<foundation::LocalizedAudioResource> audioSource;
    std::string tag;
    Ref<items::HapticGrabbable> hapticGrabbable;
    Seconds impulseDuration = 10ms;

private:
    void OnCreated() override;
    void OnEnabled() override;
    /// Disabling and enabling again arms it anew.
    void OnDisabled() override { armed_.Clear(); }

    Subject<Unit> onTriggerEnter_;
    CompositeDisposable armed_;
};

}  // namespace velmora::mobile
