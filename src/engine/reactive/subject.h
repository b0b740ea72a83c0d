#pragma once

#include "engine/reactive/observable.h"

// The hot streams. Each is a shared handle: copies are the same subject, so a const one can still be pushed to.
namespace velmora {

/// Hands each value at once to those who are subscribed, in the order they came. Handlers may push again.
template <class T = Unit>
class Subject : public Observable<T> {
public:
    Subject() : Subject(std::make_shared<stream::Hub>()) {}

    void OnNext(const T& value) const { hub_->Next(&value); }
    void OnNext() const
        requires std::is_empty_v<T>
    {
        OnNext(T());
    }
    void OnError(const Error& error) const { std::shared_ptr(hub_)->Finish(error); }
    void OnCompleted() const { std::shared_ptr(hub_)->Finish({}); }
    bool HasObservers() const { return hub_->HasSubscribers(); }

private:
    explicit Subject(std::shared_ptr<stream::Hub> hub)
        : Observable<T>(stream::Create([hub](const stream::SinkPtr& sink) { hub->Add(sink); })), hub_(hub) {}

    std::shared_ptr<stream::Hub> hub_;
};

/// A single value: emitted at completion, and again to everybody who subscribes later.
template <class T = Unit>
class AsyncSubject : public Observable<T> {
public:
    AsyncSubject() : AsyncSubject(std::make_shared<State>()) {}

    /// Only keeps the value; the last one before the completion counts.
    void OnNext(const T& value) const {
        if (!IsCompleted()) state_->value = value;
    }
    void OnError(const Error& error) const { std::shared_ptr(state_)->hub.Finish(error); }
    void OnCompleted() const { std::shared_ptr(state_)->hub.Finish({}); }
    /// OnNext and OnCompleted.
    void Finish(const T& value) const {
        OnNext(value);
        OnCompleted();
    }

    bool IsCompleted() const { return state_->hub.IsFinished(); }
    const std::optional<T>& Value() const { return state_->value; }

private:
    struct State {
        stream::Hub hub;
        std::optional<T> value;
    };

    explicit AsyncSubject(std::shared_ptr<State> state) : Observable<T>(Replay(state)), state_(state) {}

    static stream::Source Replay(std::shared_ptr<State> state) {
        const auto completion = stream::Create([state](const stream::SinkPtr& sink) { state->hub.Add(sink); });
        return stream::Concat({completion, stream::Create([state](const stream::SinkPtr& sink) {
                                   if (state->value) sink->Next(&*state->value);
                                   sink->Complete();
                               })});
    }

    std::shared_ptr<State> state_;
};

/// A value that can be watched: a subscriber gets the current one at once, then every change.
template <class T>
class ReactiveProperty : public Observable<T> {
public:
    ReactiveProperty() : ReactiveProperty(T()) {}
    explicit ReactiveProperty(T initial) : ReactiveProperty(std::make_shared<State>(State{std::move(initial)}), 0) {}

    const T& Value() const { return state_->value; }
    /// Setting the value it holds notifies nobody.
    void Set(T value) const {
        if constexpr (std::equality_comparable<T>) {
            if (value == state_->value) return;
        }
        SetAndForceNotify(std::move(value));
    }
    void SetAndForceNotify(T value) const {
        state_->value = value;
        state_->hub.Next(&value);
    }
    /// Without the current value.
    Observable<T> Changes() const { return this->Skip(1); }

private:
    struct State {
        T value;
        stream::Hub hub;
    };

    ReactiveProperty(std::shared_ptr<State> state, int)
        : Observable<T>(stream::Create([state](const stream::SinkPtr& sink) {
              state->hub.Add(sink);
              const T current = state->value;
              sink->Next(&current);
          })),
          state_(state) {}

    std::shared_ptr<State> state_;
};

}  // namespace velmora
