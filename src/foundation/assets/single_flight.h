#pragma once

#include <optional>
#include <string>

#include "engine/assets/assets.h"

namespace velmora::foundation {

/// Lets those who ask for one thing at the same time share one operation. Every request first waits out a memory
/// clean-up.
class QorvSingleFlight {
public:
    /// The handle, which may still be loading.
    template <class T>
    static Task<AssetHandle<T>> LoadHandleOnce(std::string key) {
        co_return AssetHandle<T>(co_await Join(Key(key, "load"), [key] { return Assets::Load<T>(key); }));
    }
    /// Null when the load fails.
    template <class T>
    static Task<std::shared_ptr<T>> LoadOnce(std::string key) {
        const auto handle = co_await JoinAndWait(Key(key, "load"), [key] { return Assets::Load<T>(key); });
        co_return AssetHandle<T>(handle).Result();
    }

    /// Requests share an instance when they have the same instance key, or without one the same parent. The handle
    /// is done for the request that started it; one that joined may get it early.
    static Task<InstanceHandle> InstantiateHandleOnce(std::string key, Ref<Object> parent, bool worldSpace = false,
                                                      std::optional<std::string> instanceKey = {});
    /// Requests share an instance whatever their parents. Empty when the instantiation fails.
    static Task<Ref<Object>> InstantiateOnce(std::string key, Ref<Object> parent);

private:
    using Starter = std::function<OperationHandle()>;

    static std::string Key(const std::string& key, std::string_view op, std::optional<std::string> extra = {});
    static Task<OperationHandle> Join(std::string operationKey, Starter start);
    static Task<OperationHandle> JoinAndWait(std::string operationKey, Starter start);
};

/// Instantiation with callbacks, and disposables that hand a handle to the release queue.
struct ShelvablesHandleExtensions {
    struct Options {
        Ref<Object> parent;
        /// A place in the world. Without one the template keeps its own under the parent.
        std::optional<Pose> pose;
        std::function<void(Object&)> onComplete;
        /// Without one, a failure is logged.
        std::function<void()> onError;
        bool releaseOnDestroy = false;
    };

    /// The callbacks are the owner's: they do not run once it has ended. Disposing the result releases the instance.
    static Disposable Instantiate(Owner& owner, const std::string& shelvableId, Options options);
    /// The same through QorvSingleFlight. The owner must outlive the task.
    static Task<Disposable> InstantiateShared(Owner& owner, std::string shelvableId, Options options,
                                              bool instantiateInWorldSpace = false);

    // These throw unless the handle is valid, done and successful.
    static Disposable ReleaseDisposable(const OperationHandle& handle);
    /// Released when the target ends: an object when it is destroyed, a collection when it is disposed.
    static Disposable AddReleaseTo(const OperationHandle& handle, Owner& target);
    /// Released with the component's object, not with the component alone.
    static Disposable AddReleaseTo(const OperationHandle& handle, const Component& target) {
        return AddReleaseTo(handle, target.GetObject());
    }
    static Disposable ReleaseInstanceDisposable(const InstanceHandle& handle) { return ReleaseDisposable(handle); }
    static Disposable AddReleaseInstanceTo(const InstanceHandle& handle, Owner& target) {
        return AddReleaseTo(handle, target);
    }
    static Disposable AddReleaseInstanceTo(const InstanceHandle& handle, const Component& target) {
        return AddReleaseTo(handle, target);
    }
    /// Released when the instance is destroyed.
    static Object& ReleaseInstanceOnDestroy(const InstanceHandle& handle);
};

}  // namespace velmora::foundation
