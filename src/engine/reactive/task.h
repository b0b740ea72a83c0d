#pragma once

#include <coroutine>
#include <optional>
#include <utility>

#include "engine/reactive/observable.h"

namespace velmora {

template <class T = void>
class Task;

namespace detail {

/// A started task with the chain of tasks it waits for. Ending its subscription destroys them where they wait.
class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    /// `report` hands the finished root's result to the sink.
    Fiber(std::coroutine_handle<> root, stream::SinkPtr sink, std::function<void()> report);

    void Launch();
    void Resume(std::coroutine_handle<> waiting);
    Owner& GetOwner() const { return *sink_; }
    bool IsCancelled() const { return !sink_->IsOpen(); }

private:
    void DestroyIfIdle();

    std::coroutine_handle<> root_;
    stream::SinkPtr sink_;
    std::function<void()> report_;
    bool running_ = false;
};

struct PromiseBase {
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) const noexcept {
            const PromiseBase& promise = self.promise();
            return promise.caller && !promise.fiber->IsCancelled() ? promise.caller : std::noop_coroutine();
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = Error::Current(); }

    Fiber* fiber = nullptr;
    std::coroutine_handle<> caller;
    std::optional<Error> error;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T result) { value.emplace(std::move(result)); }
    std::optional<T> value;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
    std::optional<Unit> value = Unit();
};

/// Waits for a stream to finish and keeps its last value.
class StreamAwaiter {
public:
    StreamAwaiter(stream::Source source, stream::Boxer box) : source_(std::move(source)), box_(box) {}
    StreamAwaiter(const StreamAwaiter&) = delete;
    ~StreamAwaiter() { subscription_.Dispose(); }

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiting) {
        return Wait(*waiting.promise().fiber, waiting);
    }

protected:
    /// Throws the stream's error, or InvalidOperationException when a value is needed and none came.
    stream::Value Result(bool needsValue) const;

private:
    bool Wait(Fiber& fiber, std::coroutine_handle<> waiting);

    stream::Source source_;
    stream::Boxer box_;
    Disposable subscription_;
    stream::Box last_;
    std::optional<Error> error_;
    bool suspended_ = false;
    bool finished_ = false;
};

}  // namespace detail

/// A coroutine on the main thread. It does nothing until it is started or awaited, and is cancelled with its owner:
/// its locals are destroyed where it waits and the rest never runs. It can await other tasks and any Observable.
///
/// Write it as a named function that takes its arguments by value, never as a capturing lambda.
template <class T>
class [[nodiscard]] Task {
public:
    using ValueType = std::conditional_t<std::is_void_v<T>, Unit, T>;

    struct promise_type : detail::Promise<T> {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    ~Task() {
        if (handle_) handle_.destroy();
    }

    /// Runs it at once, up to its first wait. An exception that leaves it is logged.
    Disposable Start(Owner& owner) && { return std::move(*this).ToObservable().Subscribe(owner); }

    /// A stream that runs this task and can be subscribed once. rx::FromTask gives one for any number of times.
    Observable<ValueType> ToObservable() && {
        return Observable<ValueType>(
            stream::Create([task = std::make_shared<Task>(std::move(*this))](const stream::SinkPtr& sink) {
                if (!task->handle_) throw InvalidOperationException("A task can run only once");
                Launch(std::exchange(task->handle_, nullptr), sink);
            }));
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        auto& promise = handle_.promise();
        promise.caller = caller;
        promise.fiber = caller.promise().fiber;
        if (promise.fiber->IsCancelled()) return std::noop_coroutine();
        return handle_;
    }
    T await_resume() {
        auto& promise = handle_.promise();
        if (promise.error) promise.error->Throw();
        if constexpr (!std::is_void_v<T>) return std::move(*promise.value);
    }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Task(Handle handle) : handle_(handle) {}

    static void Launch(Handle root, const stream::SinkPtr& sink) {
        const auto fiber = std::make_shared<detail::Fiber>(root, sink, [root, out = Observer<ValueType>(sink)] {
            const auto& promise = root.promise();
            promise.error ? out.OnError(*promise.error) : out.Finish(*promise.value);
        });
        root.promise().fiber = fiber.get();
        fiber->Launch();
    }

    Handle handle_;
};

/// Waits until the stream completes and gives its last value; its error is thrown. A subject never completes by
/// itself: await `subject.First()`.
template <class T>
auto operator co_await(const Observable<T>& observable) {
    struct Awaiter : detail::StreamAwaiter {
        using StreamAwaiter::StreamAwaiter;
        T await_resume() const {
            if constexpr (std::is_same_v<T, Unit>) {
                Result(false);
                return {};
            } else {
                return stream::As<T>(Result(true));
            }
        }
    };
    return Awaiter(observable.Source(), stream::Copy<T>);
}

namespace rx {

/// Runs the task that `make()` returns, anew at each subscription: `rx::FromTask([=] { return Load(key); })`.
template <class F>
auto FromTask(F make) {
    return Defer([make = std::move(make)]() mutable { return make().ToObservable(); });
}

/// Runs the tasks side by side and gives their results in order.
template <class T>
auto WhenAll(std::vector<Task<T>> tasks) {
    std::vector<Observable<typename Task<T>::ValueType>> streams;
    for (auto& task : tasks) streams.push_back(std::move(task).ToObservable());
    return WhenAll(streams);
}

}  // namespace rx
}  // namespace velmora
