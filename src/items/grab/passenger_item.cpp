/*
 * Implements the items that passengers carry, wear or hide. Init stores an item's identity, links
 * its grips to one grab event and attaches the presenter, which reports each grab and calls
 * DoOnGrabbed. Wearables add to this by holding back respawning until they are first taken. Items
 * placed on a passenger as ready objects get their identity from the catalogue through
 * PassengerCaringObjectView.
 */
#include "items/api/passenger_item.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "foundation/layers.h"
#include "items/api/hidden_item_area.h"
#include "items/api/passenger_items.h"
#include "items/grab/grab_item_action.h"
#include "items/replica/passenger_item_replica.h"
#include "passengers/api/voice.h"

namespace velmora::items {

// Meant to run once per item, because each call adds subscriptions. With one grip, a second call
// would raise two events per grab for two presenters, and so run the grab action four times.
void BasePassengerItem::Init(PassengerItemType type, const RespawnPositions& respawnPositions, std::string itemName,
                             int id) {
    for (const auto& grip : Grips()) {
        if (grip) grip->OnSelectEntered().Subscribe(*this, [this] { onGrabbed_.OnNext(); });
    }
    type_ = type;
    itemName_ = std::move(itemName);
    id_ = id;
    respawnable->SetRespawns(respawnPositions);
    // Comes last, so that the presenter is attached to an item whose type, name and id are set.
    CreatePresenter();
}

void BasePassengerItem::SetKinematicAs(bool value) {
    for (const auto& body : Bodies()) {
        if (body) body->SetKinematic(value);
    }
}

void BasePassengerItem::SetGrabbable(bool value) {
    for (const auto& grip : Grips()) {
        if (grip) grip->SetEnabled(value);
    }
}

// Colliders on inactive children are changed too. With ignoreTriggers, trigger colliders keep
// whatever state they have.
void BasePassengerItem::SetCollidersEnabledAs(bool value, bool ignoreTriggers) {
    if (IsDestroyed()) return;
    for (const auto& collider : GetObject().GetAllInChildren<Collider>(Inactive::Include)) {
        if (!ignoreTriggers || !collider->isTrigger) collider->SetEnabled(value);
    }
}

void BasePassengerItem::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    for (const auto& body : Bodies()) {
        // Any mode other than Continuous switches continuous detection off.
        if (body) body->continuous = mode == CollisionDetectionMode::Continuous;
    }
}

void BasePassengerItem::DestroyObjectSafely() {
    // Destruction waits for the end of the frame, and being doomed keeps the release from starting a respawn.
    GetObject().Destroy();
    for (const auto& grip : Grips()) {
        if (grip) grip->CancelSelection();
    }
}

void BasePassengerItem::CreatePresenter() { PassengerItemPresenter::With(*this, *this); }

// Only an item with a hidden area can take another one in; without it this throws. The queries
// below simply answer false in that case.
void PassengerItem::HideItem(ItemPtr item, const RespawnPositions& respawnPositions) {
    if (!hiddenPassengerItemArea) throw InvalidOperationException(GetObject().Name() + " cannot hide an item");
    hiddenPassengerItemArea->Init(std::move(item), respawnPositions);
}

bool PassengerItem::HasHiddenItemCategory(PassengerItemCategory category) const {
    return hiddenPassengerItemArea && hiddenPassengerItemArea->HasItemWithCategory(category);
}

void PassengerItem::ShowHiddenGrabArea() {
    if (hiddenPassengerItemArea) hiddenPassengerItemArea->ShowGrabArea();
}

void PassengerItem::MoveRotation(Quat rotation) {
    if (rigidBody) rigidBody->MoveRotation(rotation);
}

bool PassengerItem::HasHiddenItem() const { return hiddenPassengerItemArea && hiddenPassengerItemArea->HasItem(); }

// Respawning stays off while the item is worn, and DoOnGrabbed turns it on once the item has been
// taken.
void PassengerWearableItem::Init(PassengerItemType type, const RespawnPositions& respawnPositions, std::string itemName,
                                 int id) {
    SetRespawnable(false);
    PassengerItem::Init(type, respawnPositions, std::move(itemName), id);
}

void PassengerWearableItem::DoOnGrabbed() {
    grabbed_ = true;
    // Only beards and hair ask for a voice line; other wearables come off without one.
    if (wearableType == WearableType::Beard || wearableType == WearableType::Hair) {
        passengers::PassengerVoiceProvider::OnGenericAudioRequest().OnNext({"grab_fake_hair", true});
    }
    SetRespawnable(true);
}

// Counts as a grab although no hand took the item: raising the event sends it through the grab
// action as well.
void PassengerWearableItem::Throw() {
    onGrabbed_.OnNext();
    DoOnGrabbed();
}

void PassengerWearableItem::InitMultiplayer(std::uint32_t replicaOwnerId) {
    // The owner is set first, so it is already in place when the spawner starts its work.
    replicaOwnerId_.Set(replicaOwnerId);
    // Its copy hangs on his, a carried thing from the knot by his copy's fist.
    if (const auto spawner = GetObject().Get<PassengerWearableItemReplicaSpawner>()) spawner->InitFor(replicaOwnerId);
}

void PassengerWearableItem::SetColor(Color color) {
    if (renderer) renderer->OwnMaterial()->SetColor("_BaseColor", color);
}

// The object's own name is the key into the catalogue, so renaming the object breaks the link and
// makes this throw. The check comes before Init, which leaves the item untouched on failure.
void PassengerCaringObjectView::Init(const RespawnPositions& itemRespawnPositions) {
    const std::string& name = GetObject().Name();
    const ItemEntry entry = PassengerItemsProvider::PassengerItemsRepository()->GetPointerForItemName(name);
    if (!entry) throw KeyNotFoundException("The catalogue has no item named " + name);
    passengerItem->Init(PassengerItemType::Wearable, itemRespawnPositions, name, entry->id);
    // Enabled only now, when the item has its id and name; OnCreated keeps the spawner off until
    // then.
    if (replicaSpawner_) replicaSpawner_->SetEnabled(true);
}

void PassengerCaringObjectView::OnCreated() {
    replicaSpawner_ = GetObject().Get<PassengerItemBaseReplicaSpawner>();
    if (replicaSpawner_) replicaSpawner_->SetEnabled(false);
}

void PassengerCaringObjectView::Start() {
    // Only the first grab matters, as the objects stay on the item layer afterwards.
    grabInteractable->OnSelectEntered().Take(1).Subscribe(*this, [this] {
        for (const auto& object : objectsToSwitchLayer) object->SetLayer(foundation::LayerConstants::Item);
    });
}

}  // namespace velmora::items
