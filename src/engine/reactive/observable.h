#pragma once

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/reactive/scheduler.h"
#include "engine/reactive/stream.h"

namespace velmora {

/// The value of a stream that has nothing to say but "now".
struct Unit {
    bool operator==(const Unit&) const = default;
};

template <class T>
class Observable;

namespace stream {

template <class T>
const T& As(Value value) {
    return *static_cast<const T*>(value);
}

template <class T>
Box Copy(Value value) {
    return std::make_shared<T>(As<T>(value));
}

/// A callback that has no use for the value may take no argument.
template <class F, class T>
decltype(auto) Call(F& callback, const T& value) {
    if constexpr (std::is_invocable_v<F&, const T&>) {
        return callback(value);
    } else {
        return callback();
    }
}

template <class F, class T>
using Result = std::decay_t<decltype(Call(std::declval<F&>(), std::declval<const T&>()))>;

/// The Observable that a callback returns, also when it returns a subject or a property.
template <class F, class T>
using ResultStream = Observable<typename Result<F, T>::ValueType>;

}  // namespace stream

/// The receiving end of one subscription, as rx::Create hands it out. It is also the owner of whatever feeds it.
template <class T>
class Observer {
public:
    explicit Observer(stream::SinkPtr sink) : sink_(std::move(sink)) {}

    void OnNext(const T& value) const { sink_->Next(&value); }
    void OnError(const Error& error) const { sink_->Fail(error); }
    void OnCompleted() const { sink_->Complete(); }
    /// Emits the value and completes.
    void Finish(const T& value) const {
        const auto sink = sink_;
        sink->Next(&value);
        sink->Complete();
    }

    bool IsDisposed() const { return !sink_->IsOpen(); }
    void OnDisposed(std::function<void()> action) const { sink_->OnEnded(std::move(action)); }
    operator Owner&() const { return *sink_; }

private:
    stream::SinkPtr sink_;
};

/// A cold stream of values: nothing happens until somebody subscribes. A cheap handle, passed by value.
///
/// What an operator's callback throws fails the stream. What a subscriber's handler throws is logged, and the
/// subscription goes on. An error that nobody handles is logged as an exception.
template <class T>
class Observable {
public:
    using ValueType = T;

    /// Completes at once, without a value.
    Observable() : source_(stream::Empty()) {}
    explicit Observable(stream::Source source) : source_(std::move(source)) {}
    const stream::Source& Source() const { return source_; }

    template <class F>
    Disposable Subscribe(Owner& owner, F onNext, std::function<void(const Error&)> onError = {},
                         std::function<void()> onCompleted = {}) const {
        return stream::Subscribe(
            source_, owner,
            {[onNext = std::move(onNext)](Value value) mutable { stream::Call(onNext, Read(value)); },
             std::move(onError), std::move(onCompleted)});
    }
    Disposable Subscribe(Owner& owner) const { return stream::Subscribe(source_, owner, {}); }

    // Changing values.

    template <class F>
    Observable<stream::Result<F, T>> Select(F select) const {
        using R = stream::Result<F, T>;
        return Transform<R>([select = std::move(select)](const Out& out, Value value) mutable {
            const R result = stream::Call(select, Read(value));
            out->Next(&result);
        });
    }
    Observable<Unit> AsUnit() const {
        return Select([] { return Unit(); });
    }
    /// Emits the running result of `accumulate(soFar, value)`.
    template <class R, class F>
    Observable<R> Scan(R seed, F accumulate) const {
        return Select([=](const T& value) mutable { return seed = accumulate(seed, value); });
    }
    /// From the second value on: the previous one and the new one.
    Observable<std::pair<T, T>> Pairwise() const {
        return Transform<std::pair<T, T>>([last = std::optional<T>()](const Out& out, Value value) mutable {
            const auto previous = std::exchange(last, Read(value));
            if (previous) Observer<std::pair<T, T>>(out).OnNext({*previous, Read(value)});
        });
    }

    // Choosing values.

    template <class F>
    Observable Where(F keep) const {
        return Transform<T>([keep = std::move(keep)](const Out& out, Value value) mutable {
            if (stream::Call(keep, Read(value))) out->Next(value);
        });
    }
    Observable WhereTrue() const {
        return Where([](const T& value) { return bool(value); });
    }
    Observable DistinctUntilChanged() const {
        return Where(
            [last = std::optional<T>()](const T& value) mutable { return std::exchange(last, value) != value; });
    }
    Observable Skip(int count) const {
        return Where([count]() mutable { return count == 0 || count-- < 0; });
    }
    template <class F>
    Observable SkipWhile(F skip) const {
        return Where([=, open = false](const T& value) mutable { return open = open || !stream::Call(skip, value); });
    }
    Observable Take(int count) const { return Observable(stream::Take(source_, count)); }
    template <class F>
    Observable TakeWhile(F keep) const {
        return Transform<T>([keep = std::move(keep)](const Out& out, Value value) mutable {
            stream::Call(keep, Read(value)) ? out->Next(value) : out->Complete();
        });
    }
    template <class U>
    Observable TakeUntil(const Observable<U>& stop) const {
        return Observable(stream::TakeUntil(source_, stop.Source()));
    }
    /// First and Last fail with InvalidOperationException when the stream completes without a value.
    Observable First() const { return Observable(stream::RequireValue(stream::Take(source_, 1))); }
    template <class F>
    Observable First(F keep) const {
        return Where(std::move(keep)).First();
    }
    Observable Last() const { return Observable(stream::RequireValue(stream::TakeLast(source_, stream::Copy<T>))); }
    /// Only the completion or the error, as a stream of any type.
    template <class R = T>
    Observable<R> IgnoreValues() const {
        return Transform<R>([](const Out&, Value) {});
    }

    // Side effects.

    template <class F>
    Observable Do(F action) const {
        return Transform<T>([action = std::move(action)](const Out& out, Value value) mutable {
            stream::Call(action, Read(value));
            out->Next(value);
        });
    }
    Observable DoOnSubscribe(std::function<void()> action) const {
        return Observable(stream::Defer([source = source_, action = std::move(action)] {
            action();
            return source;
        }));
    }
    Observable DoOnError(std::function<void(const Error&)> action) const {
        return Observable(stream::Tap(source_, std::move(action), {}));
    }
    Observable DoOnCompleted(std::function<void()> action) const {
        return Observable(stream::Tap(source_, {}, std::move(action)));
    }
    /// Runs however the subscription ends, also when its owner is being destroyed.
    Observable Finally(std::function<void()> action) const {
        return Observable(stream::Finally(source_, std::move(action)));
    }

    // Joining streams.

    /// Follows the stream that each value selects, all of them at once.
    template <class F>
    stream::ResultStream<F, T> SelectMany(F select) const {
        return stream::ResultStream<F, T>(stream::SelectMany(source_, Selector(std::move(select))));
    }
    /// Follows only the stream that the latest value selected.
    template <class F>
    stream::ResultStream<F, T> SelectSwitch(F select) const {
        return stream::ResultStream<F, T>(stream::SelectSwitch(source_, Selector(std::move(select))));
    }
    /// Once this completes, follows the stream that its last value selects. Without a value it just completes.
    template <class F>
    stream::ResultStream<F, T> ContinueWith(F select) const {
        return Observable(stream::TakeLast(source_, stream::Copy<T>)).SelectMany(std::move(select));
    }
    Observable Concat(const Observable& next) const { return Observable(stream::Concat({source_, next.source_})); }
    Observable Merge(const Observable& other) const { return Observable(stream::Merge({source_, other.source_})); }
    Observable StartWith(const T& value) const { return Just(value).Concat(*this); }
    Observable IfEmpty(const Observable& fallback) const {
        return Observable(stream::IfEmpty(source_, fallback.source_));
    }
    Observable DefaultIfEmpty(const T& value) const { return IfEmpty(Just(value)); }
    /// Starts over at each completion. The stream must take time.
    Observable Repeat() const { return Observable(stream::Repeat(source_)); }
    /// One subscription serves everybody who listens at the same time.
    Observable Share() const { return Observable(stream::Share(source_)); }

    // Errors.

    /// Goes on with the stream that the handler returns for an Error.
    template <class F>
    Observable Catch(F handler) const {
        return Observable(stream::Catch(source_, [handler = std::move(handler)](const Error& error) mutable {
            const Observable next = stream::Call(handler, error);
            return next.source_;
        }));
    }
    /// The same for exceptions of one type; others pass.
    template <class E, class F>
    Observable CatchOnly(F handler) const {
        return Catch([handler = std::move(handler)](const Error& error) mutable -> Observable {
            if (const E* exception = error.As<E>()) return stream::Call(handler, *exception);
            return Observable(stream::Throw(error));
        });
    }
    /// `attempts` counts the first one.
    Observable Retry(int attempts) const { return Observable(stream::Retry(source_, attempts)); }

    // Time.

    Observable Delay(Seconds delay, Clock clock = Clock::Game) const {
        return Observable(stream::Delay(source_, Scheduler::Timer(delay, clock, false), stream::Copy<T>));
    }
    Observable DelayFrames(int frames = 1) const {
        return Observable(stream::Delay(source_, Scheduler::Frames(frames, false), stream::Copy<T>));
    }
    /// Passes a value, then drops the ones that follow for a while.
    Observable ThrottleFirst(Seconds closed, Clock clock = Clock::Game) const {
        return Observable(stream::ThrottleFirst(source_, Scheduler::Timer(closed, clock, false)));
    }
    /// Passes the latest value once none has come for a while.
    Observable Debounce(Seconds quiet, Clock clock = Clock::Game) const {
        return Observable(stream::Debounce(source_, Scheduler::Timer(quiet, clock, false), stream::Copy<T>));
    }
    /// Fails with TimeoutException when the next value takes longer than this.
    Observable Timeout(Seconds limit, Clock clock = Clock::Game) const {
        return Observable(stream::Timeout(source_, Scheduler::Timer(limit, clock, false)));
    }

private:
    using Value = stream::Value;
    using Out = stream::SinkPtr;

    static const T& Read(Value value) { return stream::As<T>(value); }
    static Observable Just(const T& value) { return Observable(stream::Return(stream::Copy<T>(&value))); }

    template <class R>
    Observable<R> Transform(stream::Step step) const {
        return Observable<R>(stream::Transform(source_, std::move(step)));
    }
    template <class F>
    static stream::Selector Selector(F select) {
        return [select = std::move(select)](Value value) mutable -> stream::Source {
            return stream::Call(select, Read(value)).Source();
        };
    }

    stream::Source source_;
};

/// Where streams come from.
namespace rx {

template <class T = Unit>
Observable<T> Return(T value = {}) {
    return Observable<T>(stream::Return(std::make_shared<T>(std::move(value))));
}
template <class T = Unit>
Observable<T> Empty() {
    return {};
}
template <class T = Unit>
Observable<T> Never() {
    return Observable<T>(stream::Never());
}
template <class T = Unit>
Observable<T> Throw(Error error) {
    return Observable<T>(stream::Throw(std::move(error)));
}

/// `start(Observer<T>)` runs at each subscription.
template <class T, class F>
Observable<T> Create(F start) {
    return Observable<T>(
        stream::Create([start = std::move(start)](const stream::SinkPtr& sink) mutable { start(Observer<T>(sink)); }));
}
/// `make()` gives the stream, anew at each subscription.
template <class F>
stream::ResultStream<F, Unit> Defer(F make) {
    return Return().SelectMany(std::move(make));
}
/// Calls the function at each subscription, emits its result (Unit when it has none) and completes.
template <class F>
auto Call(F function) {
    if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
        return Return().Do(std::move(function));
    } else {
        return Return().Select(std::move(function));
    }
}
template <class T>
Observable<T> From(std::vector<T> values) {
    return Create<T>([values = std::move(values)](const Observer<T>& out) {
        for (const T& value : values) out.OnNext(value);
        out.OnCompleted();
    });
}

template <class T>
std::vector<stream::Source> SourcesOf(const std::vector<Observable<T>>& streams) {
    std::vector<stream::Source> sources;
    for (const auto& each : streams) sources.push_back(each.Source());
    return sources;
}
template <class T>
Observable<T> Concat(const std::vector<Observable<T>>& streams) {
    return Observable<T>(stream::Concat(SourcesOf(streams)));
}
template <class T>
Observable<T> Merge(const std::vector<Observable<T>>& streams) {
    return Observable<T>(stream::Merge(SourcesOf(streams)));
}
/// A Unit for every value of any of these streams, whatever their types.
template <class... T>
Observable<Unit> AnyOf(const Observable<T>&... streams) {
    return Merge<Unit>({streams.AsUnit()...});
}

/// Once all have completed, their last values in order. A stream that gave none is left out.
template <class T>
Observable<std::vector<T>> WhenAll(const std::vector<Observable<T>>& streams) {
    std::vector<stream::Input> inputs;
    for (const auto& each : streams) inputs.push_back({each.Source(), stream::Copy<T>});
    return Observable<std::vector<stream::Box>>(stream::Combine(inputs, stream::Pairing::Last))
        .Select([](const std::vector<stream::Box>& row) {
            std::vector<T> values;
            for (const auto& box : row) {
                if (box) values.push_back(stream::As<T>(box.get()));
            }
            return values;
        });
}

template <class A, class B>
Observable<std::pair<A, B>> Pair(const Observable<A>& a, const Observable<B>& b, stream::Pairing pairing) {
    return Observable<std::vector<stream::Box>>(
               stream::Combine({{a.Source(), stream::Copy<A>}, {b.Source(), stream::Copy<B>}}, pairing))
        .Select([](const std::vector<stream::Box>& row) {
            return std::pair<A, B>(stream::As<A>(row[0].get()), stream::As<B>(row[1].get()));
        });
}
template <class A, class B>
Observable<std::pair<A, B>> CombineLatest(const Observable<A>& a, const Observable<B>& b) {
    return Pair(a, b, stream::Pairing::Latest);
}
template <class A, class B>
Observable<std::pair<A, B>> Zip(const Observable<A>& a, const Observable<B>& b) {
    return Pair(a, b, stream::Pairing::InOrder);
}

// No timer ever fires in the frame it was started in, not even one of no length.

Observable<Unit> Timer(Seconds delay, Clock clock = Clock::Game);
/// Counts from 0, first after one period.
Observable<int> Interval(Seconds period, Clock clock = Clock::Game);
Observable<Unit> NextFrame(int frames = 1);
/// Counts from 0. Frames go on in a pause.
Observable<int> EveryFrame();
/// After this frame's drawing.
Observable<Unit> EndOfFrame();
/// Asks at once and then every frame.
Observable<Unit> WaitUntil(std::function<bool()> condition);

}  // namespace rx
}  // namespace velmora
