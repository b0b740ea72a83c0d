#include "passengers/body/consumables.h"

#include "engine/core/random.h"
#include "engine/physics/contacts.h"
#include "engine/scene/scenes.h"
#include "items/api/passenger_item.h"
#include "items/api/passenger_items.h"
#include "passengers/body/passenger_view.h"

namespace velmora::passengers {
namespace {

using items::PassengerItemCategory;
using items::PassengerItemsProvider;
using items::Respawnable;

constexpr auto CrumbsTime = 500ms;

Ref<Hand> NearestHand(Vec3 point) {
    const auto hands = Scenes::FindComponents<Hand>();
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
    shouldBeRejected_ = Random::Range(0, 2) == 0;
}

bool ConsumeTrigger::CanConsume(PassengerItemCategory category, bool canReject) const {
    if (isEaten_ || (canReject && shouldBeRejected_)) return false;
    return passengerItem_->Is(category) && !passengerItem_->HasHiddenItemCategory(PassengerItemCategory::Bomb) &&
           activeTime_ >= cooldown;
}

void ConsumeTrigger::Consume() {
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
    // While its crumbs fly it must not be eaten again.
    isEaten_ = true;
    if (visuals) visuals->SetActive(false);
    rx::Timer(CrumbsTime).Subscribe(*this, [this] {
        GetObject().SetActive(false);
        isEaten_ = false;
    });
}

void ConsumeWithReplaceTrigger::DoConsume() {
    const Vec3 position = GetObject().Position();
    // A hand that holds the food grips it, whether or not a button says so: a finger's hand has none.
    const auto grabbed = GetObject().Get<GrabInteractable>();
    const auto holder = grabbed ? grabbed->Holder() : nullptr;
    const auto hand = holder ? holder : NearestHand(position);
    if (!hand || replacePrefabs.empty()) return;
    if (!holder && hand->side != HandSide::None && hand->grip.Value() == 0) return;

    consumablePart_ = replacePrefabs[Random::Range(0, int(replacePrefabs.size()))].Instantiate(Pose{position});
    hand->Select(*consumablePart_->GetInChildren<GrabInteractable>());

    const auto own = GetObject().Get<Respawnable>();
    const auto heir = consumablePart_->Get<Respawnable>();
    if (!own || !heir) return;
    heir->CopyRespawns(*own);
    StopRespawning(*own);
    own->ClearRespawns();
}

void ConsumeWithReplaceTrigger::OnDestroyed() {
    if (consumablePart_) consumablePart_->Destroy();
}

void PassengerConsumeArea::OnCreated() {
    Contacts::Of(*this).triggerEntered.Subscribe(*this, [this](const Contact& contact) {
        if (const auto trigger = contact.OtherObject().GetInParents<ConsumeTrigger>()) AttemptToConsume(*trigger);
    });
}

void PassengerConsumeArea::AttemptToConsume(ConsumeTrigger& trigger) {
    if (trigger.CanConsume(PassengerItemCategory::Food, true)) {
        trigger.Consume();
        PassengerItemsProvider::ItemPassengerStateRequest().OnNext({items::PassengerStateNames::Eat});
    } else {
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
