#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/scene/world.h"

namespace velmora {

class PhysicsRoster;
class BodySimulation;
class TouchTracker;

enum class Triggers { Hit, Ignore };

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Steps the bodies, reports what meets what, and answers questions about where colliders are right now.
class Physics final : public System {
public:
    static constexpr Vec3 Gravity{0, -9.81f, 0};

    Physics();
    ~Physics() override;

    /// The nearest collider on the ray. One that the ray starts in is not hit.
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = AllLayers,
                                         Triggers triggers = Triggers::Hit);
    static std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                            LayerMask layers = AllLayers, Triggers triggers = Triggers::Hit);
    /// Every collider on the ray, the nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers = AllLayers);
    static std::vector<Ref<Collider>> Overlap(const Volume& volume, LayerMask layers = AllLayers,
                                              Triggers triggers = Triggers::Hit);

    /// Every layer meets every other until this says otherwise. It works both ways.
    static void SetLayersMeet(int layer, LayerMask others, bool meet);

    /// For this folder's components.
    static PhysicsRoster& GetRoster();

private:
    void Run(Phase phase) override;
    void Step();

    std::unique_ptr<PhysicsRoster> roster_;
    std::unique_ptr<BodySimulation> simulation_;
    std::unique_ptr<TouchTracker> touches_;
};

}  // namespace velmora
