#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/reactive/disposable.h"

// What Observable<T> is made of. Values pass as untyped pointers, so each operator is compiled once, not once a type.
namespace velmora::stream {

using Value = const void*;
/// A value kept beyond the call that delivered it.
using Box = std::shared_ptr<const void>;
using Boxer = Box (*)(Value);

struct Handlers {
    std::function<void(Value)> next;
    /// Without one, an error is logged as an exception.
    std::function<void(const Error&)> error;
    std::function<void()> completed;
};

/// One subscription. It owns whatever feeds it, and never calls a handler once disposed.
class Sink final : public Disposable::State, public Owner, public std::enable_shared_from_this<Sink> {
public:
    explicit Sink(Handlers handlers) : handlers_(std::move(handlers)) {}

    void Next(Value value);
    void Fail(const Error& error);
    void Complete();
    bool IsOpen() const { return !finished_ && !IsDisposed(); }

private:
    void OnDisposed() override;
    template <class F>
    void Deliver(F call);

    Handlers handlers_;
    int callsUnderWay_ = 0;
    bool finished_ = false;
};

using SinkPtr = std::shared_ptr<Sink>;
/// Starts feeding a new subscription.
using Source = std::shared_ptr<const std::function<void(const SinkPtr&)>>;
/// What an operator does with one value. An exception fails the stream.
using Step = std::function<void(const SinkPtr& out, Value)>;
using Selector = std::function<Source(Value)>;

Source Create(std::function<void(const SinkPtr&)> start);
Disposable Subscribe(const Source& source, Owner& owner, Handlers handlers);
/// Feeds `out` from the source. Each handler left empty passes its signal on.
Disposable Feed(const Source& source, const SinkPtr& out, Step next = {}, std::function<void(const Error&)> error = {},
                std::function<void()> completed = {});

Source Return(Box value);
Source Empty();
Source Never();
Source Throw(Error error);
Source Defer(std::function<Source()> make);

/// Every subscription works with its own copy of the step, so a mutable one may keep state.
Source Transform(Source source, Step step);
Source Tap(Source source, std::function<void(const Error&)> onError, std::function<void()> onCompleted);
Source Finally(Source source, std::function<void()> action);
Source Take(Source source, int count);
Source TakeUntil(Source source, Source stop);
Source TakeLast(Source source, Boxer box);
Source IfEmpty(Source source, Source fallback);
Source RequireValue(Source source);
Source Concat(std::vector<Source> sources);
Source Merge(std::vector<Source> sources);
Source SelectMany(Source source, Selector select);
Source SelectSwitch(Source source, Selector select);
Source Catch(Source source, std::function<Source(const Error&)> handler);
Source Retry(Source source, int attempts);
Source Repeat(Source source);
Source Share(Source source);

/// Delivers each value, and the completion, once `wait` has emitted.
Source Delay(Source source, Source wait, Boxer box);
Source Debounce(Source source, Source quiet, Boxer box);
Source ThrottleFirst(Source source, Source closed);
Source Timeout(Source source, Source deadline);

struct Input {
    Source source;
    Boxer box;
};
enum class Pairing {
    /// At every value, once each input has one.
    Latest,
    /// The first of each, then the second of each, and so on.
    InOrder,
    /// Once, when all have completed. The box of an input that gave nothing is null.
    Last,
};
/// Emits a std::vector<Box> with one value of each input.
Source Combine(std::vector<Input> inputs, Pairing pairing);

/// Hands each signal to its subscribers in the order they came.
class Hub {
public:
    void Add(const SinkPtr& sink);
    void Next(Value value);
    void Finish(std::optional<Error> error);
    bool IsFinished() const { return finished_; }
    bool HasFailed() const { return error_.has_value(); }
    bool HasSubscribers() const;

private:
    void Conclude(Sink& sink) const;

    std::vector<SinkPtr> sinks_;
    std::optional<Error> error_;
    bool finished_ = false;
};

}  // namespace velmora::stream
