/*
 * Builds a ragdoll of capsule bodies beside a humanoid skeleton and passes poses between the two.
 * muscles_ and posings_ run in parallel, so one index names the same bone, body and saved pose.
 * Mode, state and the torn-off flags decide in IsLimp which side leads, and a change to any of
 * them goes through RefreshMuscles, which switches the bodies over. LateUpdate then copies bone to
 * muscle or muscle to bone, and Update puts back the animated poses that LateUpdate covered.
 */
#include "engine/physics/puppet.h"

namespace velmora {
namespace {

constexpr auto GettingUpTime = 450ms;
// Topple ignores a blow that is older than this.
constexpr auto BlowMemory = 100ms;
/// A toy falls with gusto: the head leaves at this speed, and the feet stay behind.
constexpr float ToppleSpeed = 2.2f;
constexpr float MaxBlowSpeed = 3;
constexpr float MuscleSpinDamping = 0.9f;

/// A capsule along the bone. Limbs are given for the right side.
struct MusclePlan {
    std::string_view bone;
    std::string_view parent;
    float mass;
    float radius;
    float length;
    Vec3 center;
    // In degrees, which BodySimulation::Tie converts. A range from 0 to 0 locks its axis.
    Joint::Range turn;
    CapsuleCollider::Along along = CapsuleCollider::Along::Y;
};

constexpr auto Across = CapsuleCollider::Along::X;
// A parent has to stand above its children, here and in Limbs: addMuscle looks it up among the
// muscles already added, and MuscleOf throws if it is not there.
constexpr MusclePlan Trunk[]{
    {"Hips", "", 9, 0.13f, 0.4f, {0, 0.01f, 0}, {}, Across},
    {"Spine", "Hips", 7, 0.135f, 0.41f, {0, 0.07f, 0}, {{-12, -15, -10}, {25, 15, 10}}, Across},
    {"Chest", "Spine", 9, 0.14f, 0.42f, {0, 0.11f, 0}, {{-10, -15, -10}, {20, 15, 10}}, Across},
    {"Head", "Chest", 5, 0.22f, 0.46f, {0, 0.23f, 0}, {{-25, -45, -20}, {30, 45, 20}}},
};
constexpr MusclePlan Limbs[]{
    {"UpperArm", "Chest", 2.5f, 0.062f, 0.3f, {0.01f, -0.1f, 0}, {{-150, -45, -5}, {50, 45, 120}}},
    {"Forearm", "UpperArm", 2, 0.06f, 0.36f, {0.008f, -0.15f, 0}, {{-120, 0, 0}, {0, 0, 0}}},
    {"Thigh", "Hips", 5, 0.085f, 0.36f, {0, -0.15f, 0}, {{-90, -20, -8}, {20, 20, 40}}},
    {"Shin", "Thigh", 4, 0.08f, 0.4f, {0, -0.17f, 0.01f}, {{0, 0, 0}, {110, 0, 0}}},
};

// Reflects the plan from right to left. Turning about x looks the same in a mirror, while turns
// about y and z change sign, so their limits swap ends: the upper arm's z range of -5 to 120
// becomes -120 to 5.
MusclePlan Mirrored(MusclePlan plan) {
    const Joint::Range right = plan.turn;
    plan.center.x = -plan.center.x;
    plan.turn = {{right.min.x, -right.max.y, -right.max.z}, {right.max.x, -right.min.y, -right.min.z}};
    return plan;
}

Pose LocalPose(const Object& object) { return {object.LocalPosition(), object.LocalRotation()}; }

}  // namespace

Puppet& Puppet::AddToHumanoid(Object& figure, int layer) {
    const BuildScope scope;
    auto& puppet = figure.Add<Puppet>();
    auto& container = figure.AddChild("Muscles").SetLayer(layer);
    const auto addMuscle = [&](const MusclePlan& plan, const std::string& side) {
        const std::string name = side + std::string(plan.bone);
        Muscle muscle{.bone = figure.Find(name)};
        if (!muscle.bone) throw InvalidOperationException(fmt::format("{} has no bone {}", figure.Path(), name));
        muscle.object = container.AddChild(name + "Muscle").SetPose(muscle.bone->GetPose());
        muscle.body = muscle.object->Add<RigidBody>(plan.mass).SetKinematic(true);
        // PlacedShape::CanMeet turns away bodies that share a family other than 0, so the
        // overlapping capsules of one figure do not push each other apart.
        muscle.body->family = puppet.InstanceId();
        muscle.body->angularDamping = MuscleSpinDamping;
        muscle.collider = muscle.object->Add<CapsuleCollider>(plan.radius, plan.length, plan.center, plan.along);
        if (!plan.parent.empty()) {
            // Trunk bones have no side in their names. A forearm's parent therefore becomes
            // "RightUpperArm", while a thigh's stays "Hips".
            const bool hangsOnTrunk = std::ranges::count(Trunk, plan.parent, &MusclePlan::bone) > 0;
            // This refers into muscles_, so it must not be used after the push_back below, which
            // may move the elements.
            const Muscle& parent = puppet.MuscleOf((hangsOnTrunk ? "" : side) + std::string(plan.parent));
            muscle.parent = puppet.IndexOf(*parent.object);
            muscle.joint = muscle.object->Add<Joint>(*muscle.body, *parent.body);
            muscle.joint->turn = plan.turn;
        }
        puppet.muscles_.push_back(muscle);
        puppet.posings_.emplace_back();
    };
    for (const MusclePlan& plan : Trunk) addMuscle(plan, "");
    for (const MusclePlan& plan : Limbs) {
        addMuscle(plan, "Right");
        addMuscle(Mirrored(plan), "Left");
    }
    return puppet;
}

const Muscle& Puppet::MuscleOf(std::string_view boneName) const {
    const auto found = std::ranges::find(muscles_, boneName, [](const Muscle& muscle) { return muscle.bone->Name(); });
    if (found == muscles_.end()) throw InvalidOperationException(fmt::format("No muscle moves {}", boneName));
    return *found;
}

int Puppet::IndexOf(const Object& muscleObject) const {
    const auto found = std::ranges::find(muscles_, &muscleObject, [](const Muscle& each) { return each.object.Get(); });
    return found == muscles_.end() ? -1 : int(found - muscles_.begin());
}

void Puppet::SetMode(PuppetMode mode) {
    if (std::exchange(mode_, mode) != mode) RefreshMuscles();
}

// The state has to change before Topple, because AddVelocity does nothing to a body that is still
// kinematic. Killing a frozen puppet in Active mode makes it limp again, without a second push.
void Puppet::Kill() {
    const bool wasAlive = IsAlive();
    SetState(PuppetState::Dead);
    if (wasAlive) Topple();
}

void Puppet::Freeze() { SetState(PuppetState::Frozen); }

void Puppet::Resurrect() { SetState(PuppetState::Alive); }

// Marks this muscle alone. Those below it go limp through IsConnected but keep their own joints,
// so a torn-off upper arm takes its forearm along in one piece.
void Puppet::Disconnect(int muscle) {
    posings_.at(muscle).isTornOff = true;
    RefreshMuscles();
}

void Puppet::Reconnect(int muscle) {
    // Children come later in the list, so one pass finds all that hang on it.
    std::vector<bool> returns(muscles_.size());
    // Muscles before the given one keep false in the list, so children of other parents are passed
    // over and their flags stay as they are.
    for (std::size_t i = muscle; i < muscles_.size(); ++i) {
        returns[i] = int(i) == muscle || (muscles_[i].parent >= 0 && returns[muscles_[i].parent]);
        if (returns[i]) posings_[i].isTornOff = false;
    }
    RefreshMuscles();
}

// Climbs the parents until the hips, whose parent of -1 counts as connected.
bool Puppet::IsConnected(int muscle) const {
    return muscle < 0 || (!posings_.at(muscle).isTornOff && IsConnected(muscles_[muscle].parent));
}

void Puppet::OnCreated() {
    for (int i = 0; i < int(muscles_.size()); ++i) {
        Contacts::Of(*muscles_[i].object).collisionBegan.Subscribe(*this, [this, i](const Contact& contact) {
            // What a fallen puppet bumps into is not recorded. The index stays right only while
            // muscles_ keeps its order.
            if (IsAlive()) lastBlow_ = Blow{i, contact.relativeVelocity, Time::Now()};
        });
    }
}

void Puppet::Update() {
    for (std::size_t i = 0; i < muscles_.size(); ++i) {
        // Taking the pose out means it is restored once. Without this, a bone that no animation
        // writes to would enter the next blend with the last blend's result.
        if (const auto animated = std::exchange(posings_[i].animated, {})) muscles_[i].bone->SetLocalPose(*animated);
    }
}

// Runs from parents to children, since posing a bone carries along the bones below it.
void Puppet::LateUpdate() {
    for (int i = 0; i < int(muscles_.size()); ++i) {
        const Muscle& muscle = muscles_[i];
        Posing& posing = posings_[i];
        Object& bone = *muscle.bone;
        if (IsLimp(i)) {
            // The animated pose has to be saved before SetPose overwrites it. The fallen one is
            // kept relative to the parent bone, so it can fade out while the parent moves too.
            posing.animated = LocalPose(bone);
            posing.fallen = LocalPose(bone.SetPose(muscle.object->GetPose()));
            posing.limpness = 1;
            continue;
        }
        if (posing.limpness > 0) {
            // A frame of 45 ms takes off 0.1. The last one may end below 0, where smoothstep gives
            // 0 and the bone shows its plain animation.
            posing.limpness -= Time::Delta() / GettingUpTime;
            const Pose animated = posing.animated.emplace(LocalPose(bone));
            const float share = glm::smoothstep(0.0f, 1.0f, posing.limpness);
            bone.SetLocalPose({Lerp(animated.position, posing.fallen.position, share),
                               Slerp(animated.rotation, posing.fallen.rotation, share)});
        }
        if (mode_ != PuppetMode::Disabled && !muscle.body->IsHeld()) muscle.object->SetPose(bone.GetPose());
    }
}

void Puppet::SetState(PuppetState state) {
    if (std::exchange(state_, state) != state) RefreshMuscles();
}

// Limp means that the bone follows the muscle, which also holds for a frozen puppet although its
// bodies stand still. In Kinematic mode a dead or torn-off muscle still follows its bone.
bool Puppet::IsLimp(int muscle) const {
    if (mode_ == PuppetMode::Disabled) return false;
    return state_ == PuppetState::Frozen || (mode_ == PuppetMode::Active && (!IsAlive() || !IsConnected(muscle)));
}

void Puppet::RefreshMuscles() {
    for (int i = 0; i < int(muscles_.size()); ++i) {
        const Muscle& muscle = muscles_[i];
        // An inactive muscle has not been following its bone, so it is brought there before it can
        // touch anything.
        if (!muscle.object->IsActiveSelf()) muscle.object->SetPose(muscle.bone->GetPose());
        muscle.object->SetActive(mode_ != PuppetMode::Disabled);
        // Three cases: following is kinematic, limp is dynamic, frozen is limp but kinematic.
        muscle.body->SetKinematic(!IsLimp(i) || state_ == PuppetState::Frozen);
        if (muscle.joint) muscle.joint->SetEnabled(!posings_[i].isTornOff);
    }
}

void Puppet::Topple() {
    const bool wasHit = lastBlow_ && Time::Now() - lastBlow_->time <= BlowMemory;
    const Vec3 blow = wasHit ? MoveTowards(Vec3(), lastBlow_->velocity, MaxBlowSpeed) : Vec3();
    // Without a blow this points straight backwards. A blow of 3 from the side turns it halfway
    // between back and side.
    const Vec3 away = Normalized(Vec3(blow.x, 0, blow.z) - GetObject().Forward() * MaxBlowSpeed);
    const float feet = GetObject().Position().y;
    // The lower bound keeps the division sound when the head is level with the feet.
    const float height = std::max(MuscleOf("Head").object->Position().y - feet, 0.1f);
    for (const Muscle& muscle : muscles_) {
        // The push grows with height: 2.2 at the head, 1.1 halfway up, none at or below the feet.
        muscle.body->AddVelocity(away * ToppleSpeed * Clamp01((muscle.object->Position().y - feet) / height));
    }
    if (wasHit) muscles_[lastBlow_->muscle].body->AddVelocity(blow);
}

}  // namespace velmora
