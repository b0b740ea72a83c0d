/*
 * Gives a loaded item's template, from the asset it holds, and its picture, looked up by the
 * entry's key.
 */
#include "items/api/item_data.h"

#include "engine/render/texture.h"
#include "foundation/assets/ref_count_asset_loader.h"

namespace velmora::items {

const ObjectTemplate& PassengerItemData::GetPrefab() const { return *asset_->Asset(); }

std::shared_ptr<Texture> PassengerItemData::GetImage() const { return Assets::Get<Texture>(entry_->PictureKey()); }

}  // namespace velmora::items
