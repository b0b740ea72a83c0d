#pragma once

// All that a feature's component usually needs comes with this header.
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/task.h"
#include "engine/scene/object.h"

namespace velmora {

/// A piece of behaviour on an object. Its subscriptions and tasks go on while it is disabled or its object inactive,
/// and end when it is destroyed. The object is not known yet in the constructor: use OnCreated.
class Component : public Entity {
public:
    Object& GetObject() const { return *object_; }

    /// Its own switch.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between OnEnabled and OnDisabled: switched on, on an active object.
    bool IsRunning() const { return running_; }
    /// Removes this component alone, at the end of the frame.
    void Remove();

private:
    friend class Object;
    friend class World;

    /// Once, when its object is first active, even if the component is disabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before its first Update and after every OnCreated of its scene.
    virtual void Start() {}
    // A component that does not override one of these three is called once, and costs nothing after that.
    virtual void FixedUpdate() { idleIn_ |= InFixedUpdate; }
    virtual void Update() { idleIn_ |= InUpdate; }
    virtual void LateUpdate() { idleIn_ |= InLateUpdate; }
    virtual void OnDisabled() {}
    /// Only if OnCreated ran. What is destroyed with it can still be reached.
    virtual void OnDestroyed() {}

    enum Pass { InFixedUpdate = 1, InUpdate = 2, InLateUpdate = 4 };

    /// Gives the callbacks that its switch and its object's activity call for.
    void Refresh();
    void TearDown();

    Object* object_ = nullptr;
    std::uint8_t idleIn_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool startQueued_ = false;
    bool tornDown_ = false;
};

}  // namespace velmora
