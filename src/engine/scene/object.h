#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace velmora {

class Component;
class Object;

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
constexpr LayerMask AllLayers = ~LayerMask(0);
template <class... Layer>
constexpr LayerMask MaskOf(Layer... layers) {
    return ((LayerMask(1) << int(layers)) | ... | 0);
}

/// Gives a fresh object its children and components: a scene, or an object template.
using Builder = std::function<void(Object&)>;

enum class Inactive { Skip, Include };

/// While one lives, new components wait for their first callbacks, so that their fields can be set after Add.
/// Scenes, templates and Object::With build inside one.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    ~BuildScope();
};

/// A named place in a scene that carries components and children.
class Object final : public Entity {
public:
    /// A new object at the top of the active scene. Its components are created before this returns.
    static Object& Create(std::string name, const Builder& build = {});

    ~Object() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// "Terminal/Booth/Desk"
    std::string Path() const;

    Object& AddTag(std::string tag);
    void RemoveTag(std::string_view tag);
    bool HasTag(std::string_view tag) const;
    const std::vector<std::string>& Tags() const { return tags_; }

    /// A new child starts on its parent's layer.
    int Layer() const { return layer_; }
    Object& SetLayer(int layer);
    Object& SetLayerWithChildren(int layer);
    bool IsIn(LayerMask mask) const { return mask & MaskOf(layer_); }

    // Building.

    Object& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});
    /// `build(*this)`, inside a BuildScope.
    template <class F>
    Object& With(F&& build) {
        const BuildScope scope;
        build(*this);
        return *this;
    }
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }

    // Life.

    Object& SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    /// Active itself and through all its parents.
    bool IsActive() const { return active_; }
    /// Takes effect at the end of the frame, children included. Safe to repeat.
    void Destroy();
    bool IsBeingDestroyed() const;
    /// Moves it to the top, out of reach of scene loads.
    Object& KeepAcrossScenes();

    // Hierarchy.

    /// Empty at the top of a scene.
    Ref<Object> Parent() const;
    /// An empty parent moves it to the top of its scene.
    void SetParent(const Ref<Object>& parent, bool keepWorldPose = true);
    /// True also for itself.
    bool IsUnder(const Object& ancestor) const;
    int ChildCount() const { return int(children_.size()); }
    Object& Child(int index) const { return *children_.at(index); }
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<Object>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// The first object of this name at any depth below, active or not.
    Ref<Object> Find(std::string_view name) const;
    /// The hidden parent of its scene's top objects. It bears the scene's name.
    Object& SceneRoot();
    /// Visits itself and all below, parents first. The visitor must not move objects.
    void Visit(const std::function<void(Object&)>& visitor, Inactive inactive = Inactive::Include);

    // Looking components up, by class or by interface.

    template <class T>
    Ref<T> Get() const {
        return First<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    T& GetOrAdd() {
        const auto found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// Itself first.
    template <class T>
    Ref<T> GetInParents() const {
        return First<T>(Reach::Parents, Inactive::Include);
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Children, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return All<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Children, inactive);
    }

    // Place, relative to the parent.

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    Object& SetLocalPosition(Vec3 position);
    Object& SetLocalRotation(Quat rotation);
    Object& SetLocalPose(const Pose& pose) { return SetLocalPosition(pose.position).SetLocalRotation(pose.rotation); }
    Object& SetLocalScale(Vec3 scale);
    Object& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    // Place in the world.

    const Mat4& Matrix() const { return Placed().matrix; }
    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const { return Placed().rotation; }
    /// The product of the scales down to here.
    Vec3 Scale() const { return Placed().scale; }
    Pose GetPose() const { return {Position(), Rotation()}; }
    Vec3 Right() const { return Rotation() * axis::Right; }
    Vec3 Up() const { return Rotation() * axis::Up; }
    Vec3 Forward() const { return Rotation() * axis::Forward; }
    Object& SetPosition(Vec3 position);
    Object& SetRotation(Quat rotation);
    Object& SetPose(const Pose& pose) { return SetPosition(pose.position).SetRotation(pose.rotation); }
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation_ * Euler(degrees))); }
    /// Keeps its facing when the target is where it stands.
    Object& LookAt(Vec3 target, Vec3 up = axis::Up);
    Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Changes whenever the place in the world may have, so that a cache can tell when it is stale.
    std::uint32_t PlaceVersion() const { return Placed().version; }

private:
    friend class World;
    friend class Scenes;

    enum class Reach { Self, Parents, Children };
    /// Returns true to stop the search.
    using Probe = bool (*)(Component&, void* result);

    struct Place {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        std::uint32_t version = 0;
        bool stale = true;
    };

    explicit Object(std::string name);

    template <class T>
    Ref<T> First(Reach reach, Inactive inactive) const {
        T* found = nullptr;
        Search(reach, inactive, &found, [](Component& component, void* result) {
            return (*static_cast<T**>(result) = Cast<T>(component)) != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> All(Reach reach, Inactive inactive) const {
        std::vector<Ref<T>> found;
        Search(reach, inactive, &found, [](Component& component, void* result) {
            if (T* match = Cast<T>(component)) static_cast<std::vector<Ref<T>>*>(result)->emplace_back(match);
            return false;
        });
        return found;
    }
    template <class T, class Base>
    static T* Cast(Base& component) {
        return dynamic_cast<T*>(&component);
    }

    const Place& Placed() const {
        if (place_.stale) UpdatePlace();
        return place_;
    }

    bool Search(Reach reach, Inactive inactive, void* result, Probe probe) const;
    void Attach(Component* component);
    void UpdatePlace() const;
    void MarkMoved();
    void UpdateActivity();
    std::vector<Component*> ComponentsBelow();
    std::unique_ptr<Object> Detach();
    bool IsSceneRoot() const { return !parent_ || !parent_->parent_; }

    std::string name_;
    std::vector<std::string> tags_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable Place place_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool active_ = true;
    bool doomed_ = false;
};

}  // namespace velmora
