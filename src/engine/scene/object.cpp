/*
 * Keeps the object tree: a parent owns its children through unique_ptr, and each child points back
 * with a raw pointer. Two values are cached on every object and follow from the chain above it.
 * Activity is pushed down at once by UpdateActivity, while the place in the world is marked stale
 * by MarkMoved and worked out by UpdatePlace when somebody asks. Destroy puts an object on the
 * World's list and frees nothing itself. Setters that work in world space go through the parent,
 * so they need one.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace velmora {
namespace {

/// An axis squashed to nothing has no way back; it reads as 0 rather than as infinity.
Vec3 Unscale(Vec3 vector, Vec3 scale) {
    for (int i = 0; i < 3; ++i) vector[i] = std::abs(scale[i]) > 1e-12f ? vector[i] / scale[i] : 0;
    return vector;
}

}  // namespace

BuildScope::BuildScope() { ++World::Current().buildDepth_; }

BuildScope::~BuildScope() {
    auto& world = World::Current();
    // Scopes nest, and only the outermost lets the waiting components in: with two open, the inner
    // one closes at depth 1 and creates nothing, the outer one at 0.
    if (--world.buildDepth_ == 0) world.CreateUnborn();
}

Object::Object(std::string name) : name_(std::move(name)) {}
Object::~Object() = default;

Object& Object::Create(std::string name, const Builder& build) {
    auto& object = Scenes::Active().AddChild(std::move(name));
    return build ? object.With(build) : object;
}

// Parent() is empty for top objects, so the recursion ends there and the scene's name stays out of
// the path.
std::string Object::Path() const { return Parent() ? parent_->Path() + "/" + name_ : name_; }

Object& Object::AddTag(std::string tag) {
    if (!HasTag(tag)) tags_.push_back(std::move(tag));
    return *this;
}

void Object::RemoveTag(std::string_view tag) { std::erase(tags_, tag); }
bool Object::HasTag(std::string_view tag) const { return std::ranges::find(tags_, tag) != tags_.end(); }

Object& Object::SetLayer(int layer) {
    layer_ = layer;
    return *this;
}

Object& Object::SetLayerWithChildren(int layer) {
    Visit([layer](Object& object) { object.layer_ = layer; });
    return *this;
}

// The child takes over its parent's active_, which fits the rule active_ == activeSelf_ &&
// parent's active_, since activeSelf_ starts true. Its place starts stale, so no MarkMoved is
// needed.
Object& Object::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
    auto& child = *children_.emplace_back(new Object(std::move(name)));
    child.parent_ = this;
    child.layer_ = layer_;
    child.active_ = active_;
    child.localPosition_ = localPosition;
    child.localRotation_ = localRotation;
    return child;
}

void Object::Attach(Component* component) {
    components_.emplace_back(component);
    component->object_ = this;
    component->Refresh();
}

Object& Object::SetActive(bool active) {
    activeSelf_ = active;
    UpdateActivity();
    return *this;
}

void Object::UpdateActivity() {
    // Under an inactive parent active_ is false either way, so switching the object on or off
    // there changes activeSelf_ alone and runs no callbacks.
    if (active_ == (activeSelf_ && parent_->active_)) return;
    // Every flag is right before the first callback runs, since callbacks look around and may switch things again.
    Visit([](Object& object) { object.active_ = object.activeSelf_ && object.parent_->active_; });
    // The list is gathered beforehand because a callback may add children or components, which
    // would upset a walk over the live vectors.
    for (Component* component : ComponentsBelow()) component->Refresh();
}

std::vector<Component*> Object::ComponentsBelow() {
    std::vector<Component*> components;
    Visit([&](Object& object) {
        for (const auto& component : object.components_) components.push_back(component.get());
    });
    return components;
}

void Object::Destroy() {
    if (!std::exchange(doomed_, true)) World::Current().doomedObjects_.emplace_back(*this);
}

// Only the object that Destroy was called on bears the flag; those below learn of it by asking
// upwards.
bool Object::IsBeingDestroyed() const { return doomed_ || (parent_ && parent_->IsBeingDestroyed()); }

Object& Object::KeepAcrossScenes() {
    SetParent(Scenes::Persistent());
    return *this;
}

Ref<Object> Object::Parent() const { return IsSceneRoot() || parent_->IsSceneRoot() ? nullptr : parent_; }

void Object::SetParent(const Ref<Object>& parent, bool keepWorldPose) {
    // On a scene root SceneRoot() is the object itself, so an empty parent ends in the exception
    // below.
    Object& newParent = parent ? *parent : SceneRoot();
    if (&newParent == parent_) return;
    if (newParent.IsUnder(*this)) throw InvalidOperationException(Path() + " cannot become its own descendant");

    // Pose and scale have to be read before the move, while they still come from the old parent.
    const Pose pose = GetPose();
    const Vec3 scale = Scale();
    auto self = Detach();
    newParent.children_.push_back(std::move(self));
    parent_ = &newParent;
    MarkMoved();
    // The world scale is divided by the new parent's: 6 under a parent of 2 becomes a local 3.
    // This needs parent_ to be set already, since SetPose converts through it.
    if (keepWorldPose) SetPose(pose).SetLocalScale(Unscale(scale, newParent.Scale()));
    UpdateActivity();
}

// Hands ownership to the caller; dropping the result frees the whole subtree. parent_ still points
// to the old parent, and SetSiblingIndex relies on that.
std::unique_ptr<Object> Object::Detach() {
    const auto slot = parent_->children_.begin() + SiblingIndex();
    auto self = std::move(*slot);
    parent_->children_.erase(slot);
    return self;
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    for (const auto& child : children_) children.emplace_back(*child);
    return children;
}

int Object::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto self = Detach();
    auto& siblings = parent_->children_;
    // The size is taken after Detach. Of four siblings three are left, so an index of 9 is clamped
    // to 3, which is the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), std::move(self));
}

// Goes depth first: a match deep below the first child wins over the second child itself. The
// object it is called on is not considered.
Ref<Object> Object::Find(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return *child;
        if (auto found = child->Find(name)) return found;
    }
    return nullptr;
}

Object& Object::SceneRoot() { return IsSceneRoot() ? *this : parent_->SceneRoot(); }

void Object::Visit(const std::function<void(Object&)>& visitor, Inactive inactive) {
    visitor(*this);
    // Counts by index and reads the size afresh, so the visitor may add children, and they are
    // visited too. With Skip, an inactive child hides all below it, but the starting object is
    // visited even when inactive.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (inactive == Inactive::Include || children_[i]->activeSelf_) children_[i]->Visit(visitor, inactive);
    }
}

// The probe decides when to stop: First returns true at its first match, All returns false
// throughout and so sees everything. The way up through the parents ignores `inactive`.
bool Object::Search(Reach reach, Inactive inactive, void* result, Probe probe) const {
    if (std::ranges::any_of(components_, [&](const auto& component) { return probe(*component, result); })) return true;
    if (reach == Reach::Parents) return parent_ && parent_->Search(reach, inactive, result, probe);
    return reach == Reach::Children && std::ranges::any_of(children_, [&](const auto& child) {
               return (inactive == Inactive::Include || child->activeSelf_) &&
                      child->Search(reach, inactive, result, probe);
           });
}

Object& Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) MarkMoved();
    return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation_, rotation) != rotation) MarkMoved();
    return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkMoved();
    return *this;
}

Object& Object::SetPosition(Vec3 position) { return SetLocalPosition(parent_->ToLocal(position)); }

Object& Object::SetRotation(Quat rotation) {
    // World rotation is parent * local, so the parent's is undone from the left. For a unit
    // quaternion the conjugate is the inverse.
    return SetLocalRotation(glm::normalize(glm::conjugate(parent_->Rotation()) * rotation));
}

Object& Object::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = Normalized(target - Position());
    return direction == Vec3() ? *this : SetRotation(LookRotation(direction, up));
}

// Undoes each level from the top down: position, then rotation, then scale. At x = 10 with scale
// 2, unrotated and without a parent, world x = 14 gives (14 - 10) / 2 = 2.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
    return Unscale(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

void Object::MarkMoved() {
    // Below a stale object everything is stale already.
    if (std::exchange(place_.stale, true)) return;
    for (const auto& child : children_) child->MarkMoved();
}

void Object::UpdatePlace() const {
    // The version counts recalculations, not moves: three moves between two reads raise it by one.
    place_ = {Compose(localPosition_, localRotation_, localScale_), localRotation_, localScale_, place_.version + 1,
              false};
    if (!parent_) return;
    // Placed() refreshes the ancestors first. So an object is never fresh below a stale one, which
    // MarkMoved counts on when it stops early.
    const Place& above = parent_->Placed();
    place_.matrix = above.matrix * place_.matrix;
    place_.rotation = above.rotation * place_.rotation;
    place_.scale *= above.scale;
}

}  // namespace velmora
