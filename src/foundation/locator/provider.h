#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace velmora {

/// The service locator: every feature's shared objects, from their first request until the next start-up.
/// An entry's key is the given id, or else the name of T. Asking for it as another type throws InvalidCastException.
///
///     std::shared_ptr<IGate> GateProvider::GetGate() {
///         return Provider::GetOrInstanciate<IGate>([] { return std::make_shared<Gate>(GetClock()); },
///         "GateProvider.IGate");
///     }
///     Subject<OnGateClosedEvent> GateProvider::OnGateClosed() { return Provider::Shared<Subject<OnGateClosedEvent>>();
///     }
class Provider {
public:
    using Id = std::optional<std::string_view>;

    /// The factory runs when there is no entry, or a null one.
    template <class T, class Factory>
    static std::shared_ptr<T> GetOrInstanciate(Factory instanciator, Id id = {}) {
        if (auto existing = Get<T>(id)) return existing;
        return Instanciate<T>(std::move(instanciator), KeyOf(typeid(T), id));
    }
    template <class T, class Factory>
    static std::shared_ptr<T> Instanciate(Factory instanciator, std::string_view id) {
        std::shared_ptr<T> created = instanciator();
        Set<T>(created, id);
        return created;
    }
    /// Null when there is no entry.
    template <class T>
    static std::shared_ptr<T> Get(Id id = {}) {
        return std::static_pointer_cast<T>(Find(typeid(T), id));
    }
    template <class T>
    static void Set(std::type_identity_t<std::shared_ptr<T>> object, Id id = {}) {
        Store(typeid(T), id, std::move(object));
    }
    static void Flush();

    /// For a service that is made from nothing, as itself or as the given implementation.
    template <class T, class Implementation = T>
    static std::shared_ptr<T> Service(Id id = {}) {
        return GetOrInstanciate<T>([] { return std::make_shared<Implementation>(); }, id);
    }
    /// For a subject or a reactive property, which is a shared handle by itself. `initial` is the property's value.
    template <class Handle, class... Initial>
    static Handle Shared(Id id = {}, Initial... initial) {
        return *GetOrInstanciate<Handle>([&] { return std::make_shared<Handle>(initial...); }, id);
    }

private:
    static std::string_view KeyOf(const std::type_info& type, Id id) { return id ? *id : type.name(); }
    static std::shared_ptr<void> Find(const std::type_info& type, Id id);
    static void Store(const std::type_info& type, Id id, std::shared_ptr<void> object);
};

}  // namespace velmora
