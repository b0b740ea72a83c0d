#pragma once

#include <functional>

#include "engine/net/archive.h"
#include "engine/scene/component.h"

namespace velmora::net {

using wire::PlayerId;
/// 0 is no object.
using NetworkId = wire::ObjectId;

class NetworkBehaviour;
class NetworkRunner;

/// Something of a behaviour that its object's authority shares: a property or a pose.
class Replicated {
public:
    Replicated(const Replicated&) = delete;

protected:
    explicit Replicated(NetworkBehaviour& behaviour);
    ~Replicated() = default;

    enum class Delivery { None, Reliable, Unreliable };

    NetworkBehaviour& behaviour_;

private:
    friend class NetworkObject;
    friend class NetworkRunner;
    friend class NetworkedBase;

    virtual wire::Bytes Save() = 0;
    /// Without a time it is the first value. Throws wire::MalformedMessage.
    virtual void Load(std::span<const std::uint8_t> value, std::optional<wire::Milliseconds> time) = 0;
    /// On the authority, each frame: whether it has news, which then counts as sent.
    virtual Delivery TakeNews(bool posesAreDue) = 0;
    /// On every peer, each frame, after what has come in.
    virtual void Present() = 0;
    /// What it holds now is no change.
    virtual void Settle() {}
};

enum class CallSources { StateAuthority, All };
enum class CallTargets { All, StateAuthority, Proxies };

class RemoteCallBase {
public:
    RemoteCallBase(const RemoteCallBase&) = delete;

protected:
    RemoteCallBase(NetworkBehaviour& behaviour, CallSources sources, CallTargets targets);
    ~RemoteCallBase() = default;

    void Send(wire::Bytes arguments);

private:
    friend class NetworkObject;
    friend class NetworkRunner;

    /// Throws wire::MalformedMessage before it runs anything.
    virtual void Run(std::span<const std::uint8_t> arguments, PlayerId sender) = 0;
    bool RunsHere() const;

    NetworkBehaviour& behaviour_;
    const CallSources sources_;
    const CallTargets targets_;
    /// From 1, in the order its behaviour declares its calls.
    const std::uint8_t index_;
};

/// Makes an object, with the behaviours on and below it, part of a session. It is either the root of a template that
/// the runner spawns, or stands in the scene of every peer under one key.
class NetworkObject final : public Component {
public:
    explicit NetworkObject(std::string sceneKey = {}) : sceneKey_(std::move(sceneKey)) {}

    /// Between its spawn and its despawn.
    bool IsValid() const { return bool(runner_); }
    NetworkId Id() const { return id_; }
    Ref<NetworkRunner> Runner() const { return runner_; }
    /// Its spawner; for a scene object, the player who has been in the session longest.
    PlayerId StateAuthority() const;
    bool HasStateAuthority() const;

private:
    friend class NetworkRunner;

    void OnDestroyed() override;
    void Attach(NetworkRunner& runner, NetworkId id, std::string key);
    void Announce();
    void Detach();
    /// A value that cannot be read is left out, with a warning.
    void Load(const std::vector<wire::Slot>& slots, std::optional<wire::Milliseconds> time);
    /// A behaviour may be removed while its object lives on.
    template <class T>
    struct Member {
        Ref<NetworkBehaviour> behaviour;
        T* member;
    };

    const std::string sceneKey_;
    std::string key_;
    Ref<NetworkRunner> runner_;
    NetworkId id_ = 0;
    std::vector<Ref<NetworkBehaviour>> behaviours_;
    std::vector<Member<Replicated>> slots_;
    bool spawnIsSent_ = false;
};

/// A component with networked properties and remote calls, which it declares as members:
///
///     net::Networked<int> Score{*this, 0, [this] { ShowScore(); }};
///     net::RemoteCall<int> RPC_Cheer{*this, CallSources::All, CallTargets::All, [this](int seat, PlayerId sender)
///     {...}};
class NetworkBehaviour : public Component {
public:
    bool IsSpawned() const { return object_ && object_->IsValid(); }
    bool HasStateAuthority() const { return object_ && object_->HasStateAuthority(); }
    NetworkObject& GetNetworkObject() const { return *object_; }
    NetworkRunner& Runner() const;

private:
    friend class NetworkObject;
    friend class NetworkRunner;
    friend class RemoteCallBase;
    friend class Replicated;
    friend class NetworkedBase;

    /// On every peer. By now its properties hold the authority's values.
    virtual void Spawned() {}
    /// When the object leaves the session, or the session ends.
    virtual void Despawned() {}
    /// A scene object has passed to another player.
    virtual void StateAuthorityChanged() {}

    Ref<NetworkObject> object_;
    /// Its place among its object's behaviours.
    std::uint8_t position_ = 0;
    std::vector<Replicated*> replicated_;
    std::vector<RemoteCallBase*> calls_;
};

class NetworkedBase : public Replicated {
protected:
    NetworkedBase(NetworkBehaviour& behaviour, std::function<void()> onChanged)
        : Replicated(behaviour), onChanged_(std::move(onChanged)) {}
    ~NetworkedBase() = default;

    void RequireSpawned() const;
    /// False, with a warning, on a peer without authority.
    bool MayWrite();

    bool touched_ = false;

private:
    Delivery TakeNews(bool) final;
    void Present() final;
    void Settle() final { sent_ = presented_ = Save(); }

    std::function<void()> onChanged_;
    wire::Bytes presented_;
    wire::Bytes sent_;
    bool unsent_ = false;
};

/// A value that the object's authority writes and every peer reads. The callback runs on each peer that sees it
/// change, the authority too, at the start of a later frame.
template <class T>
class Networked final : public NetworkedBase {
public:
    explicit Networked(NetworkBehaviour& behaviour, T initial = {}, std::function<void()> onChanged = {})
        : NetworkedBase(behaviour, std::move(onChanged)), value_(std::move(initial)) {}

    /// Throws before the object is spawned.
    const T& Get() const {
        RequireSpawned();
        return value_;
    }
    void Set(T value) {
        if (MayWrite()) value_ = std::move(value);
    }
    /// One element of an array.
    template <class Element>
    void SetAt(std::size_t index, Element element) {
        if (MayWrite()) value_.at(index) = std::move(element);
    }

private:
    wire::Bytes Save() override { return Archive::Pack(value_); }
    void Load(std::span<const std::uint8_t> bytes, std::optional<wire::Milliseconds>) override {
        T value{};
        Archive::Unpack(bytes, value);
        value_ = std::move(value);
        touched_ = true;
    }

    T value_;
};

/// A call that runs on its targets, reliably and in order; at once on a caller who is one of them. The handler takes
/// the arguments and, if it likes, the sender after them. A call by a peer who may not make it is only warned about.
template <class... Args>
class RemoteCall final : public RemoteCallBase {
public:
    template <class F>
    RemoteCall(NetworkBehaviour& behaviour, CallSources sources, CallTargets targets, F handler)
        : RemoteCallBase(behaviour, sources, targets), handler_([handler](const Args&... args, PlayerId sender) {
              if constexpr (std::is_invocable_v<F, const Args&..., PlayerId>) {
                  handler(args..., sender);
              } else {
                  handler(args...);
              }
          }) {}

    void operator()(const Args&... args) { Send(Archive::Pack(args...)); }

private:
    void Run(std::span<const std::uint8_t> arguments, PlayerId sender) override {
        std::tuple<Args...> values;
        std::apply([&](auto&... each) { Archive::Unpack(arguments, each...); }, values);
        Guarded([&] { std::apply([&](const auto&... each) { handler_(each..., sender); }, values); });
    }

    std::function<void(const Args&..., PlayerId)> handler_;
};

}  // namespace velmora::net
