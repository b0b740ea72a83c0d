#include "scenes/items/item_templates.h"

#include "engine/assets/assets.h"
#include "engine/net/network_transform.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/render/picture.h"
#include "foundation/layers.h"
#include "items/api/passenger_items.h"
#include "items/behaviours/explosives.h"
#include "items/behaviours/reactions.h"
#include "items/replica/passenger_item_replica.h"
#include "round/tutorial/tooltips.h"
#include "scenes/items/explosions.h"
#include "scenes/items/hand_tools.h"
#include "scenes/items/hiding_places.h"
#include "scenes/items/item_behaviours.h"
#include "scenes/items/luggage.h"
#include "scenes/round/tooltips.h"

namespace velmora::scenes {
namespace {

using foundation::LayerConstants;
using items::ItemEntry;
using items::PassengerItemPointer;

constexpr float HiddenTipHeight = 0.04f;
constexpr auto ItemReplicaKey = "replicas/items/item";

/// A model may have an anchor of this name, whose +Z is the way to look at it for its picture.
constexpr std::string_view PictureAnchor = "picture";

/// The catalogue entry that a key such as "items/apple" ends in, or null.
ItemEntry EntryFor(std::string_view key) {
    const auto name = key.substr(key.rfind('/') + 1);
    return items::PassengerItemsProvider::PassengerItemsRepository()->GetPointerForItemName(name);
}

/// A box for each cell of a bent shape, so that what is packed in its hollow is neither pushed nor hidden.
void AddColliders(const ItemParts& parts, const items::Shape& shape) {
    constexpr float LeastWidth = 0.09f;
    const Vec3 room = shape.GetBounds().Size();
    const float cellsInRoom = room.x * room.z / (items::ShapeConstants::Offset * items::ShapeConstants::Offset);
    if (cellsInRoom <= shape.GetArea()) {
        parts.root.Add<BoxCollider>(glm::max(parts.bounds.Size(), {LeastWidth, 0, LeastWidth}), parts.bounds.Center());
        return;
    }
    for (const items::Cell& cell : shape.cells) {
        const Vec3 size(items::ShapeConstants::UnitSize.x, parts.bounds.Size().y, items::ShapeConstants::UnitSize.z);
        parts.root.Add<BoxCollider>(size, cell.Position() + axis::Up * parts.bounds.Center().y);
    }
}

items::PassengerItem& MakeLoose(const ItemParts& parts, const PassengerItemPointer& entry) {
    AddColliders(parts, entry.shape);
    parts.root.Add<items::RequestVoiceOnGrabPassengerItem>().itemName = entry.itemName;
    auto& item = parts.root.Add<items::PassengerItem>();
    if (entry.HasCategory(items::PassengerItemCategory::HiddenContainer)) {
        item.hiddenPassengerItemArea = AddHidingPlace(parts.root, parts.bounds);
        auto& tip = AddTooltip<round::BombHiddenItemFTUETooltipView>(
            parts.root, "round.tip.hidden", {0, parts.bounds.max.y + 0.05f, 0}, HiddenTipHeight);
        tip.grabInteractable = parts.grab;
        tip.hasBomb = [hider = Ref(item)] {
            return hider && hider->HasHiddenItemCategory(items::PassengerItemCategory::Bomb);
        };
    }
    return item;
}

items::PassengerItem& MakeWearable(const ItemParts& parts, const PassengerItemPointer& entry) {
    parts.root.SetLayerWithChildren(LayerConstants::WearableItem);
    parts.root.Add<BoxCollider>(parts.bounds.Size(), parts.bounds.Center());
    parts.body.SetKinematic(true);
    auto& item = parts.root.Add<items::PassengerWearableItem>();
    item.wearableType = entry.wearableType.value_or(items::WearableType::Face);
    item.group = entry.group;
    item.renderer = parts.visual.Get<Renderer>();
    parts.root.Add<items::SetNotKinematicOnRelease>().passengerItem = item;
    return item;
}

/// What a special passenger carries hangs from the knot by his fist, on him and on his copy alike: by the end of its
/// string, leaning outwards.
void MakeCarried(const ItemParts& parts) {
    constexpr Vec3 StringEnd{-0.07f, 0.064f, 0};
    const Quat upAndOutwards = Euler(0, 0, 108);

    auto& carried = parts.root.Add<items::PassengerCaringObjectView>();
    carried.passengerItem = parts.root.Get<items::PassengerWearableItem>();
    carried.grabInteractable = parts.grab;
    carried.objectsToSwitchLayer = {parts.root};
    carried.attachmentParentName = items::PassengerCaringObjectView::HandTransformName;
    carried.defaultPosition = upAndOutwards * -StringEnd;
    carried.defaultRotation = upAndOutwards;
}

/// Shows the item to the other players of a match, from when the officer has it in his booth.
void AddReplicaSpawner(const ItemParts& parts, items::BasePassengerItem& item, bool isWorn) {
    items::PassengerItemBaseReplicaSpawner* spawner = nullptr;
    if (isWorn) {
        auto& worn = parts.root.Add<items::PassengerWearableItemReplicaSpawner>();
        worn.itemController = parts.controller;
        spawner = &worn;
    } else {
        auto& loose = parts.root.Add<items::ControllablePassengerItemReplicaSpawner>();
        loose.itemController = parts.controller;
        spawner = &loose;
    }
    spawner->replica = ItemReplicaKey;
    spawner->basePassengerItem = item;
    spawner->visual = parts.visual;
}

/// An item as the other players see it: its model comes with its record, and its sounds with its holder's hand.
void BuildItemReplica(Object& replica) {
    replica.Add<net::NetworkObject>();
    replica.Add<net::NetworkTransform>();
    auto& controller = replica.Add<items::NetworkedItemController>();
    auto& view = replica.Add<items::PassengerItemReplica>();
    view.meshFilter = replica.AddChild("Mesh");
    auto& jet = replica.Add<items::PassengerItemReplicaParticlesBehaviour>();
    jet.controller = controller;
    jet.visualTransform = view.meshFilter;
    auto& flash = replica.Add<items::PassengerItemReplicaPlayParticleOnActivatedBehaviour>();
    flash.controller = controller;
    flash.visualTransform = view.meshFilter;
    auto& glitter = replica.Add<items::PassengerItemReplicaPlayParticleOnGrabbedBehaviour>();
    glitter.controller = controller;
    glitter.visualTransform = view.meshFilter;
    auto& sounds = replica.Add<items::PassengerItemReplicaAudioBehaviour>();
    sounds.controller = controller;
    view.PassengerItemReplicaBehaviours = {sounds, jet, flash, glitter};
}

/// Food's copy: the others also see it eaten, with its own crumbs and sound.
void BuildFoodReplica(Object& replica) {
    BuildItemReplica(replica);
    auto& view = *replica.Get<items::PassengerItemReplica>();
    auto& consumable = replica.Add<passengers::ConsumableReplica>();
    consumable.visual = view.meshFilter;
    auto& eaten = replica.Add<items::PassengerItemReplicaConsumableBehaviour>();
    eaten.consumableReplica = consumable;
    view.PassengerItemReplicaBehaviours.emplace_back(eaten);
}

/// The copy of something that blows up: it goes off for the others when it does for its owner.
void BuildExplosiveReplica(Object& replica) {
    BuildItemReplica(replica);
    auto& blast = replica.Add<items::ExplodeOnCode>();
    blast.itemExplosions = MirroredExplosions();
    blast.itemController = replica.Get<items::NetworkedItemController>();
}

void BuildItem(Object& item, const PassengerItemPointer& entry) {
    const ItemParts parts = AddItemParts(item, entry.AssetKey());
    // What a special passenger carries is taken from him as a hat is.
    const bool isCarried = entry.HasCategory(items::PassengerItemCategory::CaringObject);
    const bool isWorn = entry.IsWearable() || isCarried;
    auto& passengerItem = isWorn ? MakeWearable(parts, entry) : MakeLoose(parts, entry);
    if (isCarried) MakeCarried(parts);
    passengerItem.itemCategories = entry.itemCategories;
    passengerItem.shape = entry.shape;
    passengerItem.respawnable = parts.respawnable;
    passengerItem.grabInteractable = parts.grab;
    passengerItem.rigidBody = parts.body;
    AddReplicaSpawner(parts, passengerItem, isWorn);
    AddItemBehaviour(parts, entry);
}

std::shared_ptr<Texture> RenderItemPicture(const PassengerItemPointer& entry) {
    PictureOptions options;
    // What is not worn lies flat, and is known by its outline from above.
    if (!entry.IsWearable()) options.viewer = Euler(65, 0, 0);
    for (const auto& anchor : LoadModel(entry.AssetKey())->anchors) {
        if (anchor.name == PictureAnchor) options.viewer = anchor.pose.rotation;
    }
    return RenderPicture(*LoadModelMesh(entry.AssetKey()), options);
}

}  // namespace

void RegisterItemTemplates() {
    RegisterLuggageTemplates();
    RegisterToolTemplates();
    Assets::RegisterTemplate(ItemReplicaKey, BuildItemReplica);
    Assets::RegisterTemplate(FoodReplicaKey, BuildFoodReplica);
    Assets::RegisterTemplate(ExplosiveReplicaKey, BuildExplosiveReplica);
    RegisterItemBehaviourReplicas();
    Assets::RegisterFolder<ObjectTemplate>("items/", [](const std::string& key) -> std::shared_ptr<ObjectTemplate> {
        const ItemEntry entry = EntryFor(key);
        if (!entry) return nullptr;
        return std::make_shared<ObjectTemplate>(entry->itemName, [entry](Object& item) { BuildItem(item, *entry); });
    });
    Assets::RegisterFolder<Texture>("pictures/items/", [](const std::string& key) {
        const ItemEntry entry = EntryFor(key);
        return entry ? RenderItemPicture(*entry) : nullptr;
    });
}

}  // namespace velmora::scenes
