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

/// A screen button whose caption and address come from remote configuration. A whole click presses it.
class RemoteConfigLinkButton final : public items::RemoteConfigLinkButton {
public:
    Ref<ui::Button> buttonInteractable;

protected:
    Observable<Unit> Presses() const override { return buttonInteractable->OnClick(); }
};

/// The same, keeping the caption that the scene gives it.
class NoTextRemoteConfigLinkButton final : public Component {
public:
    std::string buttonLinkRemoteConfigId;
    Ref<ui::Button> button;

private:
    void Start() override;
};

/// Keeps an object turned as the camera is, or towards it, about the axes that are not frozen.
class BaseBillboard : public Component {
public:
    bool freezeXAxis = false;
    bool freezeYAxis = false;
    bool freezeZAxis = false;

    /// Per axis, the current angle when frozen, else the target's, in degrees.
    Vec3 GetFreezedRotation(Vec3 current, Vec3 target) const;

protected:
    virtual void UpdateElementRotation(const Camera& camera) = 0;

private:
    void LateUpdate() override;
};

/// Turned as the camera is.
class BillboardElement final : public BaseBillboard {
private:
    void UpdateElementRotation(const Camera& camera) override;
};

/// Turned away from the camera, so that its front faces it.
class BillboardPlayerPosition final : public BaseBillboard {
private:
    void UpdateElementRotation(const Camera& camera) override;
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
