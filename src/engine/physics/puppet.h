#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "engine/physics/joint.h"

namespace velmora {

enum class PuppetState { Alive, Dead, Frozen };

enum class PuppetMode {
    /// Can be hit, and can fall.
    Active,
    /// Can be hit, but nothing goes limp.
    Kinematic,
    /// The muscles' objects are inactive, and cost nothing.
    Disabled,
};

/// The physical double of one bone, on an object of its own.
struct Muscle {
    Ref<Object> bone;
    Ref<Object> object;
    Ref<RigidBody> body;
    Ref<Collider> collider;
    /// Empty for the first muscle, the hips.
    Ref<Joint> joint;
    int parent = -1;
};

/// A ragdoll under an animated skeleton. While it is alive its muscles follow the bones; once it is killed they fall,
/// and the bones follow them.
class Puppet final : public Component {
public:
    /// Adds a puppet to the figure, which must stand in its rest pose with the humanoid bones somewhere below it.
    static Puppet& AddToHumanoid(Object& figure, int layer);

    /// Parents come before their children.
    const std::vector<Muscle>& Muscles() const { return muscles_; }
    /// By the name of its bone, which its object bears too, followed by "Muscle". Throws when there is none.
    const Muscle& MuscleOf(std::string_view boneName) const;
    /// -1 when the object is no muscle's.
    int IndexOf(const Object& muscleObject) const;

    PuppetMode Mode() const { return mode_; }
    void SetMode(PuppetMode mode);

    PuppetState State() const { return state_; }
    bool IsAlive() const { return state_ == PuppetState::Alive; }
    /// It goes limp at once, and topples away from whatever has just hit it.
    void Kill();
    /// It stays as it lies.
    void Freeze();
    /// It eases back into its animation.
    void Resurrect();

    /// Tears the muscle off, with all that hangs on it.
    void Disconnect(int muscle);
    void Reconnect(int muscle);
    /// False also when a muscle above it is torn off.
    bool IsConnected(int muscle) const;

private:
    /// Bones are posed in the frame's last moments, and handed back to the animation as it left them.
    struct Posing {
        std::optional<Pose> animated;
        Pose fallen;
        /// How much of the fallen pose shows, from 1 down to 0.
        float limpness = 0;
        bool isTornOff = false;
    };

    struct Blow {
        int muscle = 0;
        Vec3 velocity;
        Moment time;
    };

    void OnCreated() override;
    void Update() override;
    void LateUpdate() override;

    void SetState(PuppetState state);
    bool IsLimp(int muscle) const;
    void RefreshMuscles();
    void Topple();

    std::vector<Muscle> muscles_;
    std::vector<Posing> posings_;
    std::optional<Blow> lastBlow_;
    PuppetState state_ = PuppetState::Alive;
    PuppetMode mode_ = PuppetMode::Active;
};

}  // namespace velmora
