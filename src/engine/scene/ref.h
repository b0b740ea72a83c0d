#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/error.h"
#include "engine/reactive/disposable.h"

namespace velmora {

using MissingReferenceException = NamedException<"Velmora.MissingReferenceException">;

/// What objects and components share: they own subscriptions, and a Ref can tell when they are gone.
class Entity : public Owner {
public:
    virtual ~Entity() { Expire(); }

    /// Unique within a run, and rising with the order of creation.
    int InstanceId() const { return id_; }
    const std::shared_ptr<bool>& AliveFlag() const { return alive_; }

protected:
    void Expire() { *alive_ = false; }

private:
    static inline int lastId_ = 0;
    int id_ = ++lastId_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Names the reference's type, so that the log says which one it was; the target's may be incomplete here.
[[noreturn]] void ThrowMissingReference(const std::type_info& type);

/// How everybody but its owner holds an object or a component, also by one of its interfaces. It reads as empty once
/// the target is destroyed, and using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : target_(target) {
        if (!target) return;
        if constexpr (std::derived_from<U, Entity>) {
            alive_ = target->AliveFlag();
        } else {
            alive_ = dynamic_cast<const Entity&>(*target).AliveFlag();
        }
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target_(other.Get()), alive_(other.alive_) {}

    /// Null when empty.
    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const {
        if (!Get()) ThrowMissingReference(typeid(Ref));
        return *target_;
    }
    T* operator->() const { return &**this; }

    /// The same target as another of its types; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// All empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    T* target_ = nullptr;
    std::shared_ptr<bool> alive_;
};

template <class T>
    requires std::derived_from<T, Entity>
Ref(T&) -> Ref<T>;

}  // namespace velmora
