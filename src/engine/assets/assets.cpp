/*
 * Keeps loaders by type and key prefix, and caches what they make. Find does the lookup, and Get
 * turns a miss into an exception. Load, Instantiate and Download go through Begin, which does the
 * work in the next frame and leaves its result or failure in the state shared with the handle.
 */
#include "engine/assets/assets.h"

#include "engine/scene/scenes.h"

namespace velmora {

Object& ObjectTemplate::Instantiate(const Ref<Object>& parent) const {
    return (parent ? *parent : Scenes::Active()).AddChild(name).With(build);
}

Object& ObjectTemplate::Instantiate(const Pose& pose, const Ref<Object>& parent) const {
    const BuildScope scope;
    return Instantiate(parent).SetPose(pose);
}

void OperationHandle::Release() const {
    if (!IsValid()) return;
    // Work that has not begun yet sees this flag in Begin and fails instead of loading.
    state_->released = true;
    state_->asset = nullptr;
    if (state_->instance) state_->instance->Destroy();
}

std::shared_ptr<void> OperationHandle::AssetOfType(const std::type_info& type) const {
    if (!state_ || !state_->asset) return nullptr;
    if (*state_->type != type) {
        throw InvalidCastException(fmt::format("The asset is a {}, not a {}", TypeName(*state_->type), TypeName(type)));
    }
    return state_->asset;
}

void Assets::Register(const std::type_info& type, std::string prefix, Loader<void> load) {
    auto& self = World::Get<Assets>();
    self.loaded_.erase({type, prefix});
    self.loaders_[{type, std::move(prefix)}] = std::move(load);
}

void Assets::RegisterTemplate(const std::string& key, Builder build) {
    // The key "props/lamp" gives the name "lamp". Without a slash rfind returns npos, and adding 1
    // wraps to 0, so the whole key becomes the name.
    Register(key, std::make_shared<ObjectTemplate>(key.substr(key.rfind('/') + 1), std::move(build)));
}

std::shared_ptr<void> Assets::Find(const std::type_info& type, const std::string& key) {
    auto& self = World::Get<Assets>();
    if (const auto found = self.loaded_.find({type, key}); found != self.loaded_.end()) return found->second;
    // Tries the longest prefix first, from the whole key down to the empty one. A loader that
    // returns null leaves the key to a shorter prefix. A miss is not cached, so the next call asks
    // the loaders again.
    for (std::size_t length = key.size() + 1; length-- > 0;) {
        const auto loader = self.loaders_.find({type, key.substr(0, length)});
        if (loader == self.loaders_.end()) continue;
        if (auto asset = loader->second(key)) return self.loaded_[{type, key}] = asset;
    }
    return nullptr;
}

std::shared_ptr<void> Assets::Get(const std::type_info& type, const std::string& key) {
    if (auto asset = Find(type, key)) return asset;
    throw AssetException(fmt::format("There is no {} with the key \"{}\"", TypeName(type), key));
}

OperationHandle Assets::Begin(std::function<void(OperationHandle::State&)> work) {
    OperationHandle handle;
    handle.state_ = std::make_shared<OperationHandle::State>();
    rx::NextFrame().Subscribe(World::Get<Assets>(), [state = handle.state_, work = std::move(work)] {
        try {
            if (state->released) throw AssetException("The operation was released before it ended");
            work(*state);
            state->status = OperationStatus::Succeeded;
        } catch (...) {
            state->failure = Error::Current();
            state->status = OperationStatus::Failed;
        }
        state->completed.Finish({});
    });
    return handle;
}

OperationHandle Assets::Load(const std::type_info& type, const std::string& key) {
    // The type is captured by reference, which works because type_info objects last as long as the
    // program.
    return Begin([&type, key](OperationHandle::State& state) {
        state.asset = Get(type, key);
        state.type = &type;
    });
}

InstanceHandle Assets::Instantiate(const std::string& key, const Ref<Object>& parent, std::optional<Pose> pose) {
    // "hadParent" tells a parent that has gone since the call from none given at all. Without it
    // the object would land in the active scene.
    return InstanceHandle(Begin([key, parent, pose, hadParent = bool(parent)](OperationHandle::State& state) {
        if (hadParent && !parent) throw AssetException(fmt::format("The parent of \"{}\" was destroyed", key));
        const auto recipe = Get<ObjectTemplate>(key);
        state.instance = pose ? recipe->Instantiate(*pose, parent) : recipe->Instantiate(parent);
    }));
}

void Assets::RegisterDownload(const std::string& label, std::int64_t bytes, std::function<void()> fetch) {
    World::Get<Assets>().downloads_[label] = {bytes, std::move(fetch)};
}

Observable<std::int64_t> Assets::DownloadSize(const std::string& label) {
    const auto& downloads = World::Get<Assets>().downloads_;
    const auto found = downloads.find(label);
    return rx::Return<std::int64_t>(found == downloads.end() ? 0 : found->second.bytes).DelayFrames();
}

OperationHandle Assets::Download(const std::string& label) {
    const auto& downloads = World::Get<Assets>().downloads_;
    const auto found = downloads.find(label);
    // An unknown label has nothing to fetch, and its download succeeds.
    auto fetch = found == downloads.end() ? std::function<void()>() : found->second.fetch;
    return Begin([fetch = std::move(fetch)](OperationHandle::State&) {
        if (fetch) fetch();
    });
}

void Assets::UnloadUnused() {
    // A count of 1 means that only the cache holds the asset. One that another cached asset holds
    // may last until a later call, as its holder can be erased after it was checked.
    std::erase_if(World::Get<Assets>().loaded_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace velmora
