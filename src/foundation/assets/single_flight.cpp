#include "foundation/assets/single_flight.h"

#include <map>

#include "foundation/assets/release_queue.h"
#include "foundation/monitoring/memory_management.h"

namespace velmora::foundation {
namespace {

struct Flights final : System {
    std::map<std::string, OperationHandle> inflight;

    /// The operation under this key, and whether this call started it.
    std::pair<OperationHandle, bool> Board(const std::string& key, const std::function<OperationHandle()>& start) {
        if (const auto found = inflight.find(key); found != inflight.end()) return {found->second, false};
        const auto handle = inflight[key] = start();
        handle.Completed().Subscribe(*this, [this, key, handle] { Forget(key, handle); });
        return {handle, true};
    }

    void Forget(const std::string& key, const OperationHandle& handle) {
        if (const auto found = inflight.find(key); found != inflight.end() && found->second == handle)
            inflight.erase(found);
    }
};

Observable<Unit> WaitIfCleaning() {
    return rx::WaitUntil([] { return !ContentGate::IsCleaning; });
}

void CheckHandle(const OperationHandle& handle) {
    if (!handle.IsValid()) throw Exception("Shelvable handle should be valid");
    if (!handle.IsDone()) throw Exception("Shelvable handle should be completed");
    if (handle.Status() == OperationStatus::Failed) throw Exception("Shelvable handle should not failed");
}

Disposable QueueOnDispose(const OperationHandle& handle) {
    return Disposable([handle] { ShelvableProvider::GetReleaseQueue()->emplace_back(handle); });
}

Disposable Watch(Owner& owner, const InstanceHandle& handle, const ShelvablesHandleExtensions::Options& options) {
    const auto deliver = [handle, options] {
        if (const auto failure = handle.Failure()) failure->Throw();
        if (options.onComplete) options.onComplete(*handle.Result());
        if (options.releaseOnDestroy) ShelvablesHandleExtensions::ReleaseInstanceOnDestroy(handle);
    };
    handle.Completed().Do(deliver).Subscribe(
        owner, [] {},
        [onError = options.onError](const Error& error) { onError ? onError() : Log::Error("{}", error.ToString()); });
    return QueueOnDispose(handle);
}

}  // namespace

std::string QorvSingleFlight::Key(const std::string& key, std::string_view op, std::optional<std::string> extra) {
    return extra ? fmt::format("{}:{}:{}", key, op, *extra) : fmt::format("{}:{}", key, op);
}

Task<OperationHandle> QorvSingleFlight::Join(std::string operationKey, Starter start) {
    co_await WaitIfCleaning();
    co_return World::Get<Flights>().Board(operationKey, start).first;
}

Task<OperationHandle> QorvSingleFlight::JoinAndWait(std::string operationKey, Starter start) {
    co_await WaitIfCleaning();
    const auto [handle, started] = World::Get<Flights>().Board(operationKey, start);
    // When the one who started it is cancelled, the operation runs on but is shared no more.
    CompositeDisposable wait;
    if (started) {
        wait.OnEnded([operationKey, handle] {
            if (auto* flights = World::Find<Flights>()) flights->Forget(operationKey, handle);
        });
    }
    co_await handle.Completed();
    co_return handle;
}

Task<InstanceHandle> QorvSingleFlight::InstantiateHandleOnce(std::string key, Ref<Object> parent, bool worldSpace,
                                                             std::optional<std::string> instanceKey) {
    co_await WaitIfCleaning();
    if (!instanceKey) instanceKey = parent ? std::to_string(parent->InstanceId()) : "noparent";
    const auto pose = worldSpace ? std::optional(parent ? parent->GetPose() : Pose()) : std::nullopt;
    const auto [handle, started] = World::Get<Flights>().Board(Key(key, "inst", instanceKey),
                                                               [&] { return Assets::Instantiate(key, parent, pose); });
    if (started) co_await handle.Completed();
    co_return InstanceHandle(handle);
}

Task<Ref<Object>> QorvSingleFlight::InstantiateOnce(std::string key, Ref<Object> parent) {
    const auto handle = co_await JoinAndWait(Key(key, "inst"), [=] { return Assets::Instantiate(key, parent); });
    co_return InstanceHandle(handle).Result();
}

Disposable ShelvablesHandleExtensions::Instantiate(Owner& owner, const std::string& shelvableId, Options options) {
    return Watch(owner, Assets::Instantiate(shelvableId, options.parent, options.pose), options);
}

Task<Disposable> ShelvablesHandleExtensions::InstantiateShared(Owner& owner, std::string shelvableId, Options options,
                                                               bool instantiateInWorldSpace) {
    const auto handle =
        co_await QorvSingleFlight::InstantiateHandleOnce(shelvableId, options.parent, instantiateInWorldSpace);
    co_return Watch(owner, handle, options);
}

Disposable ShelvablesHandleExtensions::ReleaseDisposable(const OperationHandle& handle) {
    CheckHandle(handle);
    return QueueOnDispose(handle);
}

Disposable ShelvablesHandleExtensions::AddReleaseTo(const OperationHandle& handle, Owner& target) {
    const Disposable release = ReleaseDisposable(handle);
    target.Own(release);
    return release;
}

Object& ShelvablesHandleExtensions::ReleaseInstanceOnDestroy(const InstanceHandle& handle) {
    const Disposable release = ReleaseInstanceDisposable(handle);
    handle.Result()->Own(release);
    return *handle.Result();
}

}  // namespace velmora::foundation
