#pragma once

#include "commerce/cross_promo/cross_promo.h"
#include "engine/interaction/interactable.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "foundation/audio/localized_audio.h"
#include "items/grab/grab_components.h"

namespace velmora::commerce {

/// Which of `count` hit sounds, from the softest, answers a strike at this speed. Below 0, and for a speed that is
/// no number, the softest; above the top speed, the hardest.
int HitSoundIndex(float speed, int count, float topSpeed = 3);

/// What the two props share: the popups, the store buttons, the colliders and the two looks.
class CrossPromoProp : public Component, public ICrossPromoItem {
public:
    Ref<Object> crossPromoPopup;
    Ref<Object> reviewingPopup;
    Ref<Interactable> grabInteractable;
    std::vector<Ref<ui::Button>> buttons;
    std::vector<Ref<Collider>> colliders;
    /// The main textures of the two looks.
    std::shared_ptr<Texture> lockedTexture;
    std::shared_ptr<Texture> unlockedTexture;

    Observable<Unit> OnGrabActivated() const override;
    Observable<Unit> OnGrabReleased() const override { return grabInteractable->OnSelectExited().AsUnit(); }
    Observable<Unit> OnButtonClicked() const override;
    Observable<Unit> OnGrab() const override { return grabInteractable->OnSelectEntered().AsUnit(); }
    void ShowPromo() override;
    void ShowUnlockingPopup() override;
    void HidePopups() override;
    void DisableInteractions() override;
    void EnableInteractions() override;
    void SetLockedTexture() override;
    void SetUnlockedTexture() override;
    Observable<Unit> DisableInteractionsTemporarily() override;

protected:
    /// Whose material takes the texture.
    virtual Renderer& LookRenderer() const = 0;
    void StartPresenter(CrossPromoItemPresenter::Campaign campaign);
    void OnDestroyed() override;

private:
    std::unique_ptr<CrossPromoItemPresenter> presenter_;
};

/// A boxing glove on a spring, which punches forward once its game's page has been visited. The fist is a body of its
/// own, which the spring pulls back to the glove's base.
class TuskarooGauntlet final : public CrossPromoProp {
public:
    static constexpr auto PhysicsTag = "TuskarooGauntlet";

    Ref<RigidBody> gauntlet;
    Ref<Object> baseTransform;
    Ref<Renderer> skinnedMeshRenderer;
    float punchForce = 1000;
    /// Heard as it shoots out, when set.
    Ref<foundation::LocalizedAudioResource> punchAudio;

    bool ShowUnlockingPopupOnGrab() const override { return false; }
    void Activate() override;

private:
    Renderer& LookRenderer() const override { return *skinnedMeshRenderer; }
    void Start() override;
};

/// A bat that thumps passengers with a sound as hard as the swing, a trail behind it and a jolt in the hand. It glows
/// once it is unlocked.
class MirrowackBat final : public CrossPromoProp {
public:
    Ref<Renderer> meshRenderer;
    Ref<Object> weaponBase;
    /// A trigger: every passenger that it touches is struck, however slowly it moves.
    Ref<Collider> hitCollider;
    /// Vibrates the hand that holds it.
    Ref<items::HapticGrabbable> hapticGrabbable;
    /// From the softest to the hardest.
    std::vector<Ref<foundation::LocalizedAudioResource>> hitAudios;
    Ref<ParticleSystem> hitVFX;
    /// Optional: a trail that it leaves for a while after each strike. It plays with its emission off.
    Ref<ParticleSystem> ghostingVFX;
    Seconds ghostingDuration = 1s;
    Ref<foundation::LocalizedAudioResource> swingAudio;
    float swingDistanceThreshold = 0.05f;
    Seconds swingCheckInterval = 100ms;
    Seconds attackCooldown = 1s;
    /// The glow of the locked look. The unlocked one is the material's own.
    Color lockedEmission{0, 0, 0, 1};

    bool ShowUnlockingPopupOnGrab() const override { return true; }
    void Activate() override {}
    void DisableInteractions() override;
    void EnableInteractions() override;
    void SetLockedTexture() override;
    void SetUnlockedTexture() override;

private:
    static constexpr Seconds StrikeJolt = 300ms;

    Renderer& LookRenderer() const override { return *meshRenderer; }
    void OnEnabled() override;
    void OnDisabled() override { whileEnabled_.Clear(); }
    void Start() override;
    void OnDestroyed() override;
    void Strike(Object& passenger);
    void StartTrail();
    void StartSwingCheck();
    void StopSwingCheck();
    void CheckSwing();
    void OnContact(const Contact& contact);

    std::optional<Vec3> lastBase_;
    bool swinging_ = false;
    Vec3 swingStart_{0};
    Moment swingStartTime_{};
    bool interactionsEnabled_ = true;
    std::vector<const Object*> cooldown_;
    CompositeDisposable whileEnabled_;
    CompositeDisposable swingCheck_;
    CompositeDisposable trail_;
    Color unlockedEmission_{0, 0, 0, 1};
    bool looksLocked_ = false;
};

/// Keeps the glove near its anchor: one that flies too far is back at once, at rest.
class GloveJointController final : public Component {
public:
    Ref<Object> anchor;
    Ref<RigidBody> glove;
    float maxDistance = 1.5f;

private:
    void Update() override;
};

/// Stretches the glove's spring from the base to the fist, wherever a punch has sent it. Both hang from one parent.
class GloveSpringView final : public Component {
public:
    Ref<Object> glove;

private:
    void Start() override;
    void LateUpdate() override;

    float restLength_ = 0;
    Vec3 restScale_{1};
};

}  // namespace velmora::commerce
