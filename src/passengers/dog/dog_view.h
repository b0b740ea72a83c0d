#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "foundation/audio/localized_audio.h"
#include "foundation/tween/tweeners.h"
#include "passengers/dog/dog_presenter.h"

namespace velmora::passengers {

/// The parameters of the dog's animator.
struct DogConstants {
    static constexpr auto BarkAnimationTrigger = "bark";
    static constexpr auto PetAnimationTrigger = "pet";
    static constexpr auto SniffAnimationTrigger = "sniff";
    static constexpr auto EatAnimationTrigger = "sniffEat";
    static constexpr auto BarkHiddenObjectAnimationTrigger = "sniffBark";
    static constexpr auto SniffRejectAnimatorTrigger = "sniffReject";
    static constexpr auto AlertedParameter = "alerted";
    static constexpr auto IntenseBarkAnimatorTrigger = "intenseBark";
    static constexpr auto ResetAnimatorTrigger = "reset";
    static constexpr auto DeathAnimatorTrigger = "death";
    static constexpr auto GrowlAnimatorTrigger = "growl";
    static constexpr auto ScaredAnimatorTrigger = "scared";
    static constexpr auto ScaredHeadAnimatorTrigger = "scaredHead";
};

/// The sniffer dog. After being petted or offered something he wants five seconds of peace, but for more food.
class DogView final : public Component, public IDogView {
public:
    Ref<Animator> animator;
    Ref<foundation::LocalizedAudioResource> hiddenItemFoundMusic;
    // Their objects are inactive until they are shown.
    Ref<foundation::ScaleTweener> exclamationEmoji;
    Ref<foundation::ScaleTweener> heartEmoji;
    // Triggers, each on an object of its own.
    Ref<Collider> petCollider;
    Ref<Collider> consumeCollider;

    /// As when a hand touches his head.
    void Pet();
    /// As when the object, or a part of it, is held under his nose.
    void Offer(Object& offered);
    /// Whether he would take notice of that now.
    bool WouldSniff(const Object& offered) const;
    void SetConsumed(bool value) { lastInteractionWasConsume_ = value; }

    /// Every animation trigger that he fires.
    Observable<std::string> TriggerEvents() const { return triggerEvents_; }

    Observable<Unit> OnDogPet() const override { return onPet_; }
    Observable<Ref<IConsumeTrigger>> OnConsumeTriggerOffered() const override { return onFood_; }
    Observable<Ref<items::IHiddenItemContainer>> OnHiddenItemContainerApproached() const override {
        return onContainer_;
    }
    Observable<Unit> OnOtherItemApproached() const override { return onOtherItem_; }

    void ExpressHappiness() override;
    void StanUpAlerted() override;
    void BarkAlerted() override { Fire(DogConstants::IntenseBarkAnimatorTrigger); }
    void Growl() override { Fire(DogConstants::GrowlAnimatorTrigger); }
    void BeScared() override;
    void Die() override;
    void Reset() override;
    void PlayDiscoverBombFeedback() override;
    void PlayRejectFeedback() override { Fire(DogConstants::SniffRejectAnimatorTrigger); }

private:
    void Start() override;
    void OnDestroyed() override { presenter_.reset(); }

    void Fire(const std::string& trigger);
    void Sniff(std::function<void()> thenReport);
    void ShowEmoji(foundation::ScaleTweener& emoji, Seconds duration);
    bool IsOnInteractionCooldown() const { return Time::Now() < cooldownEnd_; }
    void StartInteractionCooldown();

    Moment cooldownEnd_{};
    bool lastInteractionWasConsume_ = false;
    bool isDead_ = false;
    CompositeDisposable emoji_;

    Subject<> onPet_;
    Subject<Ref<IConsumeTrigger>> onFood_;
    Subject<Ref<items::IHiddenItemContainer>> onContainer_;
    Subject<> onOtherItem_;
    Subject<std::string> triggerEvents_;
    std::optional<DogPresenter> presenter_;
};

}  // namespace velmora::passengers
