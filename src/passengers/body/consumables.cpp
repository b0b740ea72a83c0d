/*
 * Lets items be eaten. When an item touches a PassengerConsumeArea, the area asks its
 * ConsumeTrigger whether it can be consumed, then either consumes it and requests the eating state
 * or requests a refusal. Consume runs the subclass's DoConsume, plays the effects and takes the
 * item away, unless it was only a bite. One subclass also puts a leftover into the feeding hand,
 * and a separate component destroys a special character's items when he is disposed.
 */
#include "passengers/body/consumables.h"

#include "engine/core/random.h"
#include "engine/physics/contacts.h"
#include "engine/scene/scenes.h"
#include "foundation/settings/environment.h"
#include "items/api/passenger_item.h"
#include "items/api/passenger_items.h"
#include "passengers/body/passenger_view.h"

namespace velmora::passengers {
namespace {

using items::PassengerItemCategory;
using items::PassengerItemsProvider;
using items::Respawnable;

constexpr auto CrumbsTime = 500ms;

/// Of those at work.
Ref<Hand> NearestHand(Vec3 point) {
    auto hands = Scenes::FindComponents<Hand>();
    std::erase_if(hands, [](const Ref<Hand>& hand) { return !hand->IsRunning(); });
    const auto nearest = std::ranges::min_element(
        hands, {}, [point](const Ref<Hand>& hand) { return glm::distance(hand->GetObject().Position(), point); });
    return nearest == hands.end() ? nullptr : *nearest;
}

void StopRespawning(Respawnable& respawnable) {
    respawnable.DisableRespawn();
    respawnable.CancelRespawn();
}

}  // namespace

void ConsumeTrigger::OnCreated() {
    passengerItem_ = GetObject().Get<items::PassengerItem>();
    // Drawn once per item, so offering it again does not bring another chance.
    shouldBeRejected_ = Random::Range(0, 2) == 0;
}

bool ConsumeTrigger::CanConsume(PassengerItemCategory category, bool canReject) const {
    if (isEaten_ || (canReject && shouldBeRejected_)) return false;
    // With the default cooldown of 2 s, an item that has been about for 1.9 s is still turned
    // down. The check relies on the PassengerItem that OnCreated took from the same object.
    return passengerItem_->Is(category) && !passengerItem_->HasHiddenItemCategory(PassengerItemCategory::Bomb) &&
           activeTime_ >= cooldown;
}

void ConsumeTrigger::Consume() {
    // Comes first, while the item is still active and in place: a leftover is made at its position
    // and for the hand that feeds it.
    DoConsume();
    if (particles) particles->Play();
    if (audioResource) audioResource->Reproduce();
    if (!keepOnConsume) Vanish();
    onConsume_.OnNext({keepOnConsume});
}

void ConsumeTrigger::Vanish() {
    if (const auto respawnable = GetObject().Get<Respawnable>()) StopRespawning(*respawnable);
    if (!particles) {
        shouldBeRejected_ = false;
        GetObject().SetActive(false);
        return;
    }
    // While its crumbs fly it is still there to be touched, but must not be eaten again: a second eating would ask
    // for a second meal, tell the others twice and leave a second leftover in the hand.
    isEaten_ = true;
    if (visuals) visuals->SetActive(false);
    rx::Timer(CrumbsTime).Subscribe(*this, [this] {
        GetObject().SetActive(false);
        isEaten_ = false;
    });
}

Ref<Hand> ConsumeWithReplaceTrigger::Feeder() const {
    // The phone's hands have no grab buttons: the one that holds the food fed it.
    if (foundation::CurrentPlatform::IsMobile()) {
        const auto grab = GetObject().Get<GrabInteractable>();
        return grab ? grab->Holder() : nullptr;
    }
    const auto hand = NearestHand(GetObject().Position());
    if (!hand || hand->side == HandSide::None) return hand;
    const auto& input = hand->side == HandSide::Left ? leftInput : rightInput;
    // The lightest press counts: with leftInput unset, a left grip of 0.1 names the left hand,
    // while 0 names none and so gives no leftover.
    return input.value_or(hand->grip).Value() > 0 ? hand : nullptr;
}

void ConsumeWithReplaceTrigger::DoConsume() {
    const auto hand = Feeder();
    // Without a feeding hand the item is still eaten; it just leaves nothing behind.
    if (!hand || replacePrefabs.empty()) return;

    const Vec3 position = GetObject().Position();
    consumablePart_ = replacePrefabs[Random::Range(0, int(replacePrefabs.size()))].Instantiate(Pose{position});
    hand->Select(*consumablePart_->GetInChildren<GrabInteractable>());

    const auto own = GetObject().Get<Respawnable>();
    const auto heir = consumablePart_->Get<Respawnable>();
    if (!own || !heir) return;
    // The leftover takes over the respawns before the food's own are cleared; in the other order
    // there would be nothing left to copy.
    heir->CopyRespawns(*own);
    StopRespawning(*own);
    own->ClearRespawns();
}

void ConsumeWithReplaceTrigger::OnDestroyed() {
    // Eating deactivates the food without destroying it; the leftover goes when the food object is
    // destroyed.
    if (consumablePart_) consumablePart_->Destroy();
}

void PassengerConsumeArea::OnCreated() {
    Contacts::Of(*this).triggerEntered.Subscribe(*this, [this](const Contact& contact) {
        if (const auto trigger = contact.OtherObject().GetInParents<ConsumeTrigger>()) AttemptToConsume(*trigger);
    });
}

void PassengerConsumeArea::AttemptToConsume(ConsumeTrigger& trigger) {
    // What he has just eaten touches him still, and he does not refuse it either.
    if (trigger.IsBeingEaten()) return;
    if (trigger.CanConsume(PassengerItemCategory::Food, true)) {
        trigger.Consume();
        PassengerItemsProvider::ItemPassengerStateRequest().OnNext({items::PassengerStateNames::Eat});
    } else {
        // Each failed check ends here with the same moment: wrong category, hidden bomb, too early
        // or not to his taste.
        PassengerItemsProvider::ItemPassengerRequestReject().OnNext({trigger.audioMoment});
    }
}

void DisposeEccentricPassengerItems::Start() {
    const auto passenger = GetObject().GetInParents<PassengerView>();
    if (!passenger) {
        Log::Warning("No PassengerView found");
        return;
    }
    passenger->OnPassengerDisposed().Subscribe(*this, [this] {
        for (const auto& item : passengerItems) {
            if (item) item->DestroyObjectSafely();
        }
    });
}

}  // namespace velmora::passengers
