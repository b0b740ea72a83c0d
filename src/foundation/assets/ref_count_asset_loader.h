#pragma once

#include "foundation/assets/single_flight.h"

namespace velmora::foundation {

/// One reference to a shared asset. It is given back by Dispose, or when the last pointer to the holder goes.
template <class T>
class IRefCountedAsset {
public:
    IRefCountedAsset(std::shared_ptr<T> asset, Disposable reference) : asset_(std::move(asset)) {
        reference_.Own(std::move(reference));
    }

    const std::shared_ptr<T>& Asset() const { return asset_; }
    void Dispose() { reference_.Dispose(); }

private:
    std::shared_ptr<T> asset_;
    CompositeDisposable reference_;
};

template <class T>
using RefCountedAsset = std::shared_ptr<IRefCountedAsset<T>>;

/// Loads each asset once for all its holders, and queues it for release when the last one lets go.
class RefCountAssetLoader {
public:
    /// Null when the load fails.
    template <class T>
    static Task<RefCountedAsset<T>> LoadAssetAsyncRefCounted(std::string key) {
        AssetHandle<T> handle(Cached(key));
        if (!handle.IsValid()) {
            handle = co_await QorvSingleFlight::LoadHandleOnce<T>(key);
            co_await handle.Completed();
        }
        auto asset = handle.Result();
        if (!asset) co_return nullptr;
        co_return std::make_shared<IRefCountedAsset<T>>(std::move(asset), Retain(key, handle));
    }
    template <class T>
    static Observable<RefCountedAsset<T>> LoadAssetRefCountedObservable(std::string key) {
        return rx::FromTask([key] { return LoadAssetAsyncRefCounted<T>(key); });
    }

    /// Gives back one reference.
    static void Release(const std::string& key);
    /// Queues every asset for release, whatever its count. Holders keep what they have.
    static void ClearAll();

private:
    static OperationHandle Cached(const std::string& key);
    static Disposable Retain(const std::string& key, const OperationHandle& handle);
};

}  // namespace velmora::foundation
