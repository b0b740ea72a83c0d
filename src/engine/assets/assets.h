#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/scene/world.h"

namespace velmora {

using AssetException = NamedException<"Velmora.AssetException">;

/// A recipe for an object, kept as an asset.
struct ObjectTemplate {
    std::string name;
    Builder build;

    /// Under the parent, or at the top of the active scene. Its components are created before this returns.
    Object& Instantiate(const Ref<Object>& parent = nullptr) const;
    /// The same, at a place in the world, which its components already see when they are created.
    Object& Instantiate(const Pose& pose, const Ref<Object>& parent = nullptr) const;
};

enum class OperationStatus { Pending, Succeeded, Failed };

/// A shared handle to a load, an instantiation or a download. It holds the result until it is released.
class OperationHandle {
public:
    /// False when empty or released.
    bool IsValid() const { return state_ && !state_->released; }
    bool IsDone() const { return Status() != OperationStatus::Pending; }
    OperationStatus Status() const { return state_ ? state_->status : OperationStatus::Failed; }
    float Progress() const { return IsDone() ? 1 : 0; }
    std::optional<Error> Failure() const { return state_ ? state_->failure : std::nullopt; }
    /// Emits and completes when the operation has ended, however it did; at once if it has.
    Observable<Unit> Completed() const { return state_ ? Observable<Unit>(state_->completed) : rx::Return(); }
    /// Lets go of the asset or destroys the instance. Releasing twice, or something dead, does nothing.
    void Release() const;

    bool operator==(const OperationHandle&) const = default;

protected:
    friend class Assets;

    struct State {
        OperationStatus status = OperationStatus::Pending;
        std::shared_ptr<void> asset;
        const std::type_info* type = nullptr;
        Ref<Object> instance;
        std::optional<Error> failure;
        AsyncSubject<> completed;
        bool released = false;
    };

    std::shared_ptr<void> AssetOfType(const std::type_info& type) const;

    std::shared_ptr<State> state_;
};

template <class T>
class AssetHandle : public OperationHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(const OperationHandle& untyped) : OperationHandle(untyped) {}

    /// Null unless the load succeeded. Throws InvalidCastException when it loaded another type.
    std::shared_ptr<T> Result() const { return std::static_pointer_cast<T>(AssetOfType(typeid(T))); }
};

class InstanceHandle : public OperationHandle {
public:
    InstanceHandle() = default;
    explicit InstanceHandle(const OperationHandle& untyped) : OperationHandle(untyped) {}

    Ref<Object> Result() const { return state_ ? state_->instance : nullptr; }
};

/// Makes assets by type and key, and shares each among its users. An asset reference is simply its key.
class Assets final : public System {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& key)>;

    /// Serves every key that begins with the prefix; the longest prefix wins. A loader gives null for a key it lacks.
    template <class T>
    static void RegisterFolder(std::string prefix, Loader<T> load) {
        Register(typeid(T), std::move(prefix), [load = std::move(load)](const std::string& key) {
            return std::const_pointer_cast<std::remove_const_t<T>>(load(key));
        });
    }
    template <class T>
    static void Register(const std::string& key, std::shared_ptr<T> asset) {
        RegisterFolder<T>(key, [key, asset](const std::string& asked) { return asked == key ? asset : nullptr; });
    }
    /// Instances are named after the key's last word.
    static void RegisterTemplate(const std::string& key, Builder build);

    /// At once. Null when there is no such asset.
    template <class T>
    static std::shared_ptr<T> Find(const std::string& key) {
        return std::static_pointer_cast<T>(Find(typeid(T), key));
    }
    /// At once. Throws AssetException when there is no such asset.
    template <class T>
    static std::shared_ptr<T> Get(const std::string& key) {
        return std::static_pointer_cast<T>(Get(typeid(T), key));
    }

    // Each of these ends in the next frame, also in a pause.

    template <class T>
    static AssetHandle<T> Load(const std::string& key) {
        return AssetHandle<T>(Load(typeid(T), key));
    }
    /// Fails when the parent is destroyed in the meantime. `pose` is in the world.
    static InstanceHandle Instantiate(const std::string& key, const Ref<Object>& parent = nullptr,
                                      std::optional<Pose> pose = {});
    /// All content ships with the game, so a label has nothing left to download unless it is declared here: its
    /// size, and a fetch that throws when the download fails.
    static void RegisterDownload(const std::string& label, std::int64_t bytes, std::function<void()> fetch);
    static Observable<std::int64_t> DownloadSize(const std::string& label);
    static OperationHandle Download(const std::string& label);

    /// Forgets the assets that nobody holds.
    static void UnloadUnused();

private:
    using Key = std::pair<std::type_index, std::string>;

    static void Register(const std::type_info& type, std::string prefix, Loader<void> load);
    static std::shared_ptr<void> Find(const std::type_info& type, const std::string& key);
    static std::shared_ptr<void> Get(const std::type_info& type, const std::string& key);
    static OperationHandle Load(const std::type_info& type, const std::string& key);
    static OperationHandle Begin(std::function<void(OperationHandle::State&)> work);

    struct RemoteContent {
        std::int64_t bytes = 0;
        std::function<void()> fetch;
    };

    std::map<Key, Loader<void>> loaders_;
    std::map<std::string, RemoteContent> downloads_;
    std::map<Key, std::shared_ptr<void>> loaded_;
};

}  // namespace velmora
