#pragma once

#include <deque>

#include "engine/assets/assets.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/physics/contacts.h"

namespace velmora::items {

/// One blob of glue: it waits in the nozzle, flies, and sticks to the first thing its trigger meets.
class GluePart final : public Component {
public:
    Ref<RigidBody> rigidBody;
    /// Along the nozzle's forward axis, in metres a second. At 0 it just drips.
    float launchSpeed = 0;

    void Init(Object& start);
    void Activate();

private:
    void OnCreated() override;
    void Touch(const Contact& contact);
    void StickToSurface(const Collider& touched);
};

/// One shot: a string of blobs.
class Glue final : public Component {
public:
    /// In the order they leave.
    std::vector<Ref<GluePart>> parts;

    /// Loads the nozzle. The task ends when the last part has left it.
    Task<> Init(Ref<Object> start);
    /// With its parts, wherever they stick.
    void DestroyItself();
};

class GlueGun final : public Component {
public:
    Ref<Object> spawnReference;
    Ref<GrabInteractable> grabInteractable;
    ObjectTemplate gluePrefab;

private:
    void OnCreated() override;
    void OnDestroyed() override { KeepShots(0); }
    void Shoot();
    void KeepShots(std::size_t count);

    std::deque<Ref<Glue>> spawnedGlue_;
    Disposable streaming_;
};

}  // namespace velmora::items
