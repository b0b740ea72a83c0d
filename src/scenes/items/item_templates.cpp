#include "scenes/items/item_templates.h"

#include "engine/assets/assets.h"
#include "engine/render/model.h"
#include "engine/render/picture.h"
#include "foundation/layers.h"
#include "items/api/passenger_items.h"

namespace velmora::scenes {
namespace {

using foundation::LayerConstants;
using items::ItemEntry;
using items::PassengerItemPointer;

/// A model may have an anchor of this name, whose +Z is the way to look at it for its picture.
constexpr std::string_view PictureAnchor = "picture";

/// The catalogue entry that a key such as "items/apple" ends in, or null.
ItemEntry EntryFor(std::string_view key) {
    const auto name = key.substr(key.rfind('/') + 1);
    return items::PassengerItemsProvider::PassengerItemsRepository()->GetPointerForItemName(name);
}

void BuildItem(Object& item, const PassengerItemPointer& entry) {
    item.SetLayer(entry.IsWearable() ? LayerConstants::WearableItem : LayerConstants::Item);
    item.With(Model(entry.AssetKey()));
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
