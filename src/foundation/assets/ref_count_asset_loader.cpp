#include "foundation/assets/ref_count_asset_loader.h"

#include <map>

#include "foundation/assets/release_queue.h"

namespace velmora::foundation {
namespace {

struct CachedAsset {
    OperationHandle Handle;
    int ReferenceCount = 0;
};

struct Cache final : System {
    std::map<std::string, CachedAsset> entries;
};

}  // namespace

OperationHandle RefCountAssetLoader::Cached(const std::string& key) {
    const auto* cache = World::Find<Cache>();
    return cache && cache->entries.contains(key) ? cache->entries.at(key).Handle : OperationHandle();
}

Disposable RefCountAssetLoader::Retain(const std::string& key, const OperationHandle& handle) {
    auto& entry = World::Get<Cache>().entries.try_emplace(key, handle).first->second;
    ++entry.ReferenceCount;
    return Disposable([key, counted = entry.Handle] {
        // After ClearAll the key may have a new entry, which never counted this holder.
        if (Cached(key) == counted) Release(key);
    });
}

void RefCountAssetLoader::Release(const std::string& key) {
    auto& entries = World::Get<Cache>().entries;
    const auto found = entries.find(key);
    if (found == entries.end() || --found->second.ReferenceCount > 0) return;
    ShelvableProvider::GetReleaseQueue()->emplace_back(found->second.Handle);
    entries.erase(found);
}

void RefCountAssetLoader::ClearAll() {
    for (const auto& [key, entry] : std::exchange(World::Get<Cache>().entries, {})) {
        ShelvableProvider::GetReleaseQueue()->emplace_back(entry.Handle);
    }
}

}  // namespace velmora::foundation
