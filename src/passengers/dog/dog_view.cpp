/*
 * Turns physical contacts into the dog's reports and the presenter's commands into animation,
 * music and emojis. A contact passes the filters in Start, then the cooldown, and is sorted into
 * hidden container, meal or anything else. Meals are reported at once, the rest after a sniff. The
 * cooldown, the last kind of interaction and death are the state that decides whether he responds.
 */
#include "passengers/dog/dog_view.h"

#include "engine/physics/contacts.h"
#include "foundation/layers.h"
#include "items/api/passenger_item.h"
#include "passengers/body/consumables.h"

namespace velmora::passengers {
namespace {

constexpr auto InteractionCooldown = 5s;
constexpr auto SniffTime = 2s;
constexpr auto HeartTime = 3s;
constexpr auto ExclamationTime = 5s;

bool IsHand(const Contact& contact) { return contact.OtherObject().HasTag(foundation::tags::Hand); }

/// What could be eaten of it. Whether the dog may eat it is decided once it has tried: a sock or a poison, or food
/// still too fresh from the suitcase, is mouthed and left.
Ref<IConsumeTrigger> MealIn(const Object& offered) { return offered.GetInParents<IConsumeTrigger>(); }

}  // namespace

void DogView::Start() {
    Contacts::Of(*petCollider).triggerEntered.Where(IsHand).Subscribe(*this, [this] { Pet(); });
    Contacts::Of(*consumeCollider).triggerEntered.Subscribe(*this, [this](const Contact& contact) {
        // Passengers pass close by on their way to the plane.
        const bool isPasserBy = contact.OtherObject().Layer() == foundation::LayerConstants::Passenger;
        // Hands belong to the petting collider, and an object without a body is ignored as well.
        if (!IsHand(contact) && !isPasserBy && contact.OtherBody()) Offer(contact.OtherObject());
    });
    // The presenter subscribes to this view in its constructor, so from here on the reports have a
    // listener.
    presenter_.emplace(*this);
}

void DogView::Pet() {
    if (IsOnInteractionCooldown()) return;
    StartInteractionCooldown();
    onPet_.OnNext();
}

bool DogView::WouldSniff(const Object& offered) const {
    if (isDead_) return false;
    // After a meal at 0 seconds the cooldown runs to 5. At 2 seconds more food is accepted, but a
    // bag is not.
    return !IsOnInteractionCooldown() || (lastInteractionWasConsume_ && MealIn(offered));
}

void DogView::Offer(Object& offered) {
    if (!WouldSniff(offered)) return;
    StartInteractionCooldown();

    const auto container = offered.GetInParents<items::IHiddenItemContainer>();
    // Checked before food, so something edible that also hides an item is sniffed, not eaten. An
    // empty container falls through to the later branches.
    if (container && container->HasHiddenItem()) {
        Sniff([this, container] {
            // Tested again because the report comes two seconds later, when the container may be
            // gone.
            if (container) onContainer_.OnNext(container);
        });
    } else if (const auto food = MealIn(offered)) {
        // Set whatever the presenter decides about the food, so a refused meal also lets the next
        // one skip the cooldown.
        lastInteractionWasConsume_ = true;
        Fire(DogConstants::EatAnimationTrigger);
        onFood_.OnNext(food);
    } else {
        Sniff([this] {
            PlayRejectFeedback();
            onOtherItem_.OnNext();
        });
    }
}

void DogView::Sniff(std::function<void()> thenReport) {
    // After a sniff even food has to wait out the cooldown.
    lastInteractionWasConsume_ = false;
    Fire(DogConstants::SniffAnimationTrigger);
    rx::Timer(SniffTime).Subscribe(*this, std::move(thenReport));
}

void DogView::StartInteractionCooldown() { cooldownEnd_ = Time::Now() + InteractionCooldown; }

void DogView::ExpressHappiness() {
    if (isDead_) return;
    Fire(DogConstants::PetAnimationTrigger);
    ShowEmoji(*heartEmoji, HeartTime);
}

void DogView::StanUpAlerted() {
    // Unlike the triggers, this parameter stays on until Reset turns it off.
    animator->SetBool(DogConstants::AlertedParameter, true);
    ShowEmoji(*exclamationEmoji, ExclamationTime);
}

void DogView::BeScared() {
    Fire(DogConstants::ScaredAnimatorTrigger);
    Fire(DogConstants::ScaredHeadAnimatorTrigger);
}

void DogView::Die() {
    isDead_ = true;
    Fire(DogConstants::DeathAnimatorTrigger);
}

void DogView::Reset() {
    isDead_ = false;
    animator->SetBool(DogConstants::AlertedParameter, false);
    Fire(DogConstants::ResetAnimatorTrigger);
}

void DogView::PlayDiscoverBombFeedback() {
    Fire(DogConstants::BarkHiddenObjectAnimationTrigger);
    hiddenItemFoundMusic->Reproduce();
}

void DogView::Fire(const std::string& trigger) {
    animator->SetTrigger(trigger);
    triggerEvents_.OnNext(trigger);
}

void DogView::ShowEmoji(foundation::ScaleTweener& emoji, Seconds duration) {
    // Ending the previous emoji runs its Finally, which hides it. Done after the activation below,
    // this would hide an emoji shown twice in a row.
    emoji_.Clear();
    const Ref shown = emoji.GetObject().SetActive(true);
    emoji.Play()
        .Concat(rx::Timer(duration))
        .Finally([shown] {
            if (shown) shown->SetActive(false);
        })
        .Subscribe(emoji_);
}

}  // namespace velmora::passengers
