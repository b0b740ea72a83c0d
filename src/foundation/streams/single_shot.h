#pragma once

#include <memory>
#include <optional>

#include "engine/reactive/observable.h"

// Operators for streams that emit one value and complete, or fail. A fallback is made only when it is needed.
namespace velmora::foundation {

/// An expected value is absent.
struct MaybeNullValueException : Exception {
    MaybeNullValueException() : Exception("Velmora.NimbelReactiveX.MaybeNullValueException", "Value cannot be null") {}
};

inline Observable<Unit> FromAction(std::function<void()> action) { return rx::Call(std::move(action)); }

template <class F>
auto FromFunction(F function) {
    return rx::Call(std::move(function));
}

/// Only the values that are a Result.
template <class Result, class T>
Observable<std::shared_ptr<Result>> SelectWhere(const Observable<std::shared_ptr<T>>& source) {
    return source.Select([](const auto& value) { return std::dynamic_pointer_cast<Result>(value); }).WhereTrue();
}

template <class T, class... More>
Observable<T> ConcatObservables(const Observable<T>& first, const More&... more) {
    return rx::Concat<T>({first, more...});
}

template <class T, class F>
Observable<T> SelectError(const Observable<T>& source, F transform) {
    return source.Catch([transform](const Error& error) { return rx::Throw<T>(transform(error)); });
}

/// Completes at the first absent result.
template <class T, class F>
auto SelectMaybe(const Observable<T>& source, F other) {
    return source.Select(std::move(other))
        .TakeWhile([](const auto& result) { return result.has_value(); })
        .Select([](const auto& result) { return *result; });
}

template <class T, class F>
Observable<T> SwitchIfEmpty(const Observable<T>& source, F other) {
    return source.Take(1).IfEmpty(rx::Defer(std::move(other)));
}

/// Like SwitchIfEmpty, and a MaybeNullValueException counts as empty.
template <class T, class F>
Observable<T> SwitchIfAbsent(const Observable<T>& source, F other) {
    return SwitchIfEmpty(source.template CatchOnly<MaybeNullValueException>([] { return rx::Empty<T>(); }), other);
}

template <class T, class Predicate, class F>
Observable<T> CatchErrorWhere(const Observable<T>& source, Predicate predicate, F other) {
    return source.Take(1).Catch([=](const Error& error) -> Observable<T> {
        if (predicate(error)) return other();
        return rx::Throw<T>(error);
    });
}

template <class T, class F>
Observable<T> SwitchIfError(const Observable<T>& source, F other) {
    return source.Take(1).Catch(std::move(other));
}

}  // namespace velmora::foundation
