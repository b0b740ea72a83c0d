/*
 * Implements push streams as start functions that feed a Sink. Subscribe makes a Sink, gives it to
 * an owner and runs the source on it; Feed does so with the downstream sink as owner, so ending a
 * stream also ends what feeds it, and an exception in a handler fails it. Operators chain through
 * Feed and keep their state per subscription, while Share keeps one connection for its
 * subscribers. Values are borrowed pointers, so one held beyond its call is boxed first. Nothing
 * here locks, so a stream has to stay on one thread.
 */
#include "engine/reactive/stream.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/core/log.h"

namespace velmora::stream {
namespace {

template <class F>
void OrFail(const SinkPtr& out, F&& work) {
    try {
        work();
    } catch (...) {
        out->Fail(Error::Current());
    }
}

void Ignore() {}

/// Runs the action when `wait` emits, unless `out` has ended by then.
Disposable After(const Source& wait, const SinkPtr& out, std::function<void()> action) {
    // The subscription belongs to `out`. Completion of `wait` is ignored, so a wait that ends
    // without a value never triggers the action, but its error fails `out`.
    return Feed(wait, out, [action = std::move(action)](const SinkPtr&, Value) { action(); }, {}, Ignore);
}

void FeedInTurn(const std::shared_ptr<const std::vector<Source>>& sources, std::size_t index, const SinkPtr& out) {
    if (index == sources->size()) return out->Complete();
    Feed((*sources)[index], out, {}, {}, [=] { FeedInTurn(sources, index + 1, out); });
}

/// Completes a stream when the last of those that feed it has.
class Feeders {
public:
    explicit Feeders(SinkPtr out) : out_(std::move(out)), count_(std::make_shared<int>(0)) {}

    /// Returns the newcomer's completion handler.
    std::function<void()> Join() const {
        ++*count_;
        return [out = out_, count = count_] {
            if (--*count == 0) out->Complete();
        };
    }

private:
    SinkPtr out_;
    std::shared_ptr<int> count_;
};

class Combination {
public:
    Combination(SinkPtr out, std::size_t inputs, Pairing pairing)
        : out_(std::move(out)), lanes_(inputs), pairing_(pairing) {}

    // Latest and Last keep one value a lane, while InOrder queues them. If lane 0 gets 1 and 2 and
    // lane 1 then gets 7, InOrder emits the row (1, 7) and 2 waits for the next value of lane 1.
    void Receive(std::size_t index, Box value) {
        if (pairing_ != Pairing::InOrder) lanes_[index].values.clear();
        lanes_[index].values.push_back(std::move(value));
        const bool ready = std::ranges::none_of(lanes_, [](const Lane& lane) { return lane.values.empty(); });
        if (ready && pairing_ != Pairing::Last) Emit();
        CompleteIfSpent();
    }

    void Finish(std::size_t index) {
        lanes_[index].finished = true;
        CompleteIfSpent();
    }

    void CompleteIfSpent() {
        const bool allFinished = std::ranges::all_of(lanes_, &Lane::finished);
        // A finished lane with an empty queue can't fill another row, so InOrder ends there even
        // if other lanes still hold values. With no lanes at all, allFinished is true and the
        // stream completes at once, for Last after an empty row.
        const bool starved =
            std::ranges::any_of(lanes_, [](const Lane& lane) { return lane.finished && lane.values.empty(); });
        if (allFinished && pairing_ == Pairing::Last) Emit();
        if (allFinished || (starved && pairing_ == Pairing::InOrder)) out_->Complete();
    }

private:
    struct Lane {
        std::deque<Box> values;
        bool finished = false;
    };

    void Emit() {
        std::vector<Box> row;
        for (auto& lane : lanes_) {
            // The row shares ownership of its values and the queues are popped before Next, so a
            // handler that makes an input emit again finds the lanes in step.
            row.push_back(lane.values.empty() ? nullptr : lane.values.front());
            if (pairing_ == Pairing::InOrder) lane.values.pop_front();
        }
        out_->Next(&row);
    }

    SinkPtr out_;
    std::vector<Lane> lanes_;
    Pairing pairing_;
};

}  // namespace

template <class F>
void Sink::Deliver(F call) {
    // The handler may dispose this sink or destroy its owner; both it and the sink must last until it returns.
    const auto self = shared_from_this();
    // Handlers made by Feed hold the downstream sink, which owns this one, so they are dropped
    // after disposal to break that ring. The count puts this off until the outermost call returns,
    // as a nested call would destroy a function that is still running.
    ++callsUnderWay_;
    Guarded(call);
    if (--callsUnderWay_ == 0 && IsDisposed()) std::exchange(handlers_, {});
}

void Sink::Next(Value value) {
    if (IsOpen() && handlers_.next) Deliver([&] { handlers_.next(value); });
}

void Sink::Fail(const Error& error) {
    if (!IsOpen()) return;
    // Set before the handler runs, so that signals it causes in turn are ignored.
    finished_ = true;
    Deliver([&] {
        Guarded([&] { handlers_.error ? handlers_.error(error) : Log::Exception(error); });
        Dispose();
    });
}

void Sink::Complete() {
    if (!IsOpen()) return;
    finished_ = true;
    Deliver([&] {
        if (handlers_.completed) Guarded(handlers_.completed);
        Dispose();
    });
}

void Sink::OnDisposed() {
    Deliver([this] { EndOwned(); });
}

Source Create(std::function<void(const SinkPtr&)> start) {
    return std::make_shared<const std::function<void(const SinkPtr&)>>(std::move(start));
}

Disposable Subscribe(const Source& source, Owner& owner, Handlers handlers) {
    // A copy, as starting may run handlers that drop the caller's last handle to the source.
    const Source held = source;
    const auto sink = std::make_shared<Sink>(std::move(handlers));
    // Owned before it starts, so that a handler called at once can already end it.
    owner.Own(Disposable(sink));
    if (sink->IsOpen()) OrFail(sink, [&] { (*held)(sink); });
    return Disposable(sink);
}

Disposable Feed(const Source& source, const SinkPtr& out, Step next, std::function<void(const Error&)> error,
                std::function<void()> completed) {
    return Subscribe(
        source, *out,
        {[out, next = std::move(next)](Value value) {
             OrFail(out, [&] { next ? next(out, value) : out->Next(value); });
         },
         [out, error = std::move(error)](const Error& e) { OrFail(out, [&] { error ? error(e) : out->Fail(e); }); },
         [out, completed = std::move(completed)] { OrFail(out, [&] { completed ? completed() : out->Complete(); }); }});
}

Source Return(Box value) {
    return Create([=](const SinkPtr& out) {
        out->Next(value.get());
        out->Complete();
    });
}

Source Empty() {
    return Create([](const SinkPtr& out) { out->Complete(); });
}

Source Never() {
    return Create([](const SinkPtr&) {});
}

Source Throw(Error error) {
    return Create([=](const SinkPtr& out) { out->Fail(error); });
}

Source Defer(std::function<Source()> make) {
    return Create([make = std::move(make)](const SinkPtr& out) { Feed(make(), out); });
}

Source Transform(Source source, Step step) {
    return Create([source, step = std::move(step)](const SinkPtr& out) { Feed(source, out, step); });
}

Source Tap(Source source, std::function<void(const Error&)> onError, std::function<void()> onCompleted) {
    return Create([=](const SinkPtr& out) {
        // If the callback throws, Feed fails `out` with the new error, and the original one isn't
        // forwarded.
        const auto failed = [=](const Error& error) {
            if (onError) onError(error);
            out->Fail(error);
        };
        Feed(source, out, {}, failed, [=] {
            if (onCompleted) onCompleted();
            out->Complete();
        });
    });
}

Source Finally(Source source, std::function<void()> action) {
    return Create([=](const SinkPtr& out) {
        Feed(source, out);
        out->OnEnded(action);
    });
}

Source Take(Source source, int count) {
    if (count <= 0) return Empty();
    return Transform(source, [left = count](const SinkPtr& out, Value value) mutable {
        // Counted before delivery: the handler may make the source emit again.
        if (left == 0) return;
        const bool last = --left == 0;
        out->Next(value);
        if (last) out->Complete();
    });
}

Source TakeUntil(Source source, Source stop) {
    return Create([=](const SinkPtr& out) {
        // Watching `stop` first lets one that emits at once close `out` before the source can
        // deliver a value.
        After(stop, out, [out] { out->Complete(); });
        Feed(source, out);
    });
}

Source TakeLast(Source source, Boxer box) {
    return Create([=](const SinkPtr& out) {
        const auto last = std::make_shared<Box>();
        Feed(
            source, out, [=](const SinkPtr&, Value value) { *last = box(value); }, {},
            [=] {
                if (*last) out->Next(last->get());
                out->Complete();
            });
    });
}

Source IfEmpty(Source source, Source fallback) {
    return Create([=](const SinkPtr& out) {
        const auto emitted = std::make_shared<bool>(false);
        const auto pass = [=](const SinkPtr&, Value value) {
            *emitted = true;
            out->Next(value);
        };
        Feed(source, out, pass, {}, [=] { *emitted ? out->Complete() : void(Feed(fallback, out)); });
    });
}

Source RequireValue(Source source) {
    return IfEmpty(source, Create([](const SinkPtr& out) {
                       out->Fail(InvalidOperationException("The stream completed without a value"));
                   }));
}

Source Concat(std::vector<Source> sources) {
    return Create([sources = std::make_shared<const std::vector<Source>>(std::move(sources))](const SinkPtr& out) {
        FeedInTurn(sources, 0, out);
    });
}

Source Merge(std::vector<Source> sources) {
    return Create([sources = std::move(sources)](const SinkPtr& out) {
        const Feeders feeders(out);
        // Counts the loop itself as a feeder. Without it, a first source that completes during
        // Feed would take the count from 1 to 0 and complete `out` before the second was fed. An
        // empty list also completes through it.
        const auto allStarted = feeders.Join();
        for (const auto& source : sources) Feed(source, out, {}, {}, feeders.Join());
        allStarted();
    });
}

Source SelectMany(Source source, Selector select) {
    return Create([=](const SinkPtr& out) {
        const Feeders feeders(out);
        const auto follow = [=](const SinkPtr&, Value value) {
            // After two values the count is 3 if nothing has completed yet: the source and two
            // inner streams. `out` completes with the last of them, in whatever order they end.
            const auto finished = feeders.Join();
            Feed(select(value), out, {}, {}, finished);
        };
        Feed(source, out, follow, {}, feeders.Join());
    });
}

Source SelectSwitch(Source source, Selector select) {
    return Create([=](const SinkPtr& out) {
        const auto superseded = std::make_shared<Hub>();
        const Source nextValue = Create([=](const SinkPtr& sink) { superseded->Add(sink); });
        Feed(SelectMany(source,
                        [=](Value value) {
                            // Completes the inner stream of the previous value, which also lowers
                            // the count in SelectMany; merely disposing it would leave the count
                            // up and `out` open. This comes before the new TakeUntil subscribes,
                            // so the new stream doesn't hear the signal meant for the old one.
                            superseded->Next(nullptr);
                            return TakeUntil(select(value), nextValue);
                        }),
             out);
    });
}

Source Catch(Source source, std::function<Source(const Error&)> handler) {
    return Create(
        [=](const SinkPtr& out) { Feed(source, out, {}, [=](const Error& error) { Feed(handler(error), out); }); });
}

Source Retry(Source source, int attempts) {
    // The first try counts too: 3 attempts give up to three subscriptions, and the error of the
    // last one passes through.
    return attempts <= 1 ? source : Catch(source, [=](const Error&) { return Retry(source, attempts - 1); });
}

Source Repeat(Source source) {
    // Goes on until the source fails or `out` is closed. Starting on `out` directly saves a
    // further sink each round.
    return Create([=](const SinkPtr& out) { Feed(source, out, {}, {}, [=] { (*Repeat(source))(out); }); });
}

Source Share(Source source) {
    struct Connection {
        Hub hub;
        CompositeDisposable upstream;
        int subscribers = 0;
    };
    return Create([source, current = std::make_shared<std::weak_ptr<Connection>>()](const SinkPtr& out) {
        auto connection = current->lock();
        // A connection that has finished or lost its last subscriber isn't reused, so the next
        // subscriber starts the source afresh.
        if (!connection || connection->upstream.HasEnded() || connection->hub.IsFinished()) {
            *current = connection = std::make_shared<Connection>();
        }
        const bool first = connection->subscribers++ == 0;
        // Added before the source starts, so the first subscriber gets values emitted during
        // Subscribe. Later ones join a running source and miss what went before.
        connection->hub.Add(out);
        out->OnEnded([connection] {
            if (--connection->subscribers == 0) connection->upstream.Dispose();
        });
        if (!first) return;
        Subscribe(source, connection->upstream,
                  {[connection](Value value) { connection->hub.Next(value); },
                   [connection](const Error& error) { connection->hub.Finish(error); },
                   [connection] { connection->hub.Finish({}); }});
    });
}

Source Delay(Source source, Source wait, Boxer box) {
    return SelectMany(source, [=](Value value) {
        return Transform(wait, [held = box(value)](const SinkPtr& out, Value) { out->Next(held.get()); });
    });
}

Source Debounce(Source source, Source quiet, Boxer box) {
    // If B arrives before `quiet` has emitted for A, the wait for A is completed and A is lost.
    // Completion of the source doesn't cut the last wait short, so a pending value can still
    // arrive.
    return SelectSwitch(source, [=](Value value) { return Delay(Return(box(value)), quiet, box); });
}

Source ThrottleFirst(Source source, Source closed) {
    return Transform(source, [closed, shut = Disposable()](const SinkPtr& out, Value value) mutable {
        if (!shut.IsDisposed()) return;
        // The gate reopens when `closed` completes, which disposes this subscription; the values
        // of `closed` do nothing. It shuts before Next, so values that the handler causes
        // meanwhile are dropped.
        shut = After(closed, out, Ignore);
        out->Next(value);
    });
}

Source Timeout(Source source, Source deadline) {
    return Create([=](const SinkPtr& out) {
        const auto watch = std::make_shared<Disposable>();
        const auto rearm = [=] {
            watch->Dispose();
            *watch = After(deadline, out, [out] { out->Fail(TimeoutException("The operation has timed out.")); });
        };
        // Armed before the source starts, so the deadline also limits the wait for the first
        // value.
        rearm();
        Feed(source, out, [=](const SinkPtr&, Value value) {
            rearm();
            out->Next(value);
        });
    });
}

Source Combine(std::vector<Input> inputs, Pairing pairing) {
    return Create([inputs = std::move(inputs), pairing](const SinkPtr& out) {
        const auto combination = std::make_shared<Combination>(out, inputs.size(), pairing);
        combination->CompleteIfSpent();
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const auto receive = [=, box = inputs[i].box](const SinkPtr&, Value value) {
                combination->Receive(i, box(value));
            };
            Feed(inputs[i].source, out, receive, {}, [=] { combination->Finish(i); });
        }
    });
}

void Hub::Add(const SinkPtr& sink) {
    if (finished_) return Conclude(*sink);
    std::erase_if(sinks_, std::mem_fn(&Sink::IsDisposed));
    sinks_.push_back(sink);
}

void Hub::Next(Value value) {
    // A copy: handlers may subscribe, and may drop the last handle to this hub.
    for (const auto& sink : std::vector(sinks_)) sink->Next(value);
}

void Hub::Finish(std::optional<Error> error) {
    // Marked first, so the first ending wins and a subscriber that arrives during the loop is
    // concluded by Add.
    if (std::exchange(finished_, true)) return;
    error_ = std::move(error);
    for (const auto& sink : std::exchange(sinks_, {})) Conclude(*sink);
}

void Hub::Conclude(Sink& sink) const { error_ ? sink.Fail(*error_) : sink.Complete(); }

// Asks each sink, as those that have ended stay listed until a later Add or Finish.
bool Hub::HasSubscribers() const { return std::ranges::any_of(sinks_, std::mem_fn(&Sink::IsOpen)); }

}  // namespace velmora::stream
