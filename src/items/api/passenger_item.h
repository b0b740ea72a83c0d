#pragma once

#include "engine/core/color.h"
#include "items/api/item_data.h"
#include "items/api/respawnable.h"

namespace velmora {
class Renderer;
}

namespace velmora::items {

class BaseHiddenPassengerItemArea;

/// Something of a passenger's that the officer can pick up.
class IPassengerItem {
public:
    virtual ~IPassengerItem() = default;

    virtual PassengerItemType GetPassengerItemType() const = 0;
    virtual bool IsLegal() const = 0;
    virtual bool IsWearable() const = 0;
    virtual std::string GetItemName() const = 0;

    virtual Observable<Unit> OnGrabbed() const = 0;
    /// The item's own reaction, after the grab has been reported.
    virtual void DoOnGrabbed() = 0;

    virtual void SetKinematicAs(bool value) = 0;
    virtual void SetGrabbable(bool value) = 0;
};

/// An item that may have another inside.
class IHiddenItemContainer {
public:
    virtual ~IHiddenItemContainer() = default;

    virtual bool HasHiddenItemCategory(PassengerItemCategory category) const = 0;
    virtual void ShowHiddenGrabArea() = 0;
    virtual bool HasHiddenItem() const = 0;
};

enum class CollisionDetectionMode { Discrete, Continuous };

/// An item in the scene. Whoever instantiates its template calls Init once.
class BasePassengerItem : public Component, public IPassengerItem {
public:
    Ref<Respawnable> respawnable;
    Categories itemCategories;
    Shape shape;

    virtual void Init(PassengerItemType type, const RespawnPositions& respawnPositions, std::string itemName, int id);

    PassengerItemType GetPassengerItemType() const override { return type_; }
    bool IsWearable() const override { return GetPassengerItemType() == PassengerItemType::Wearable; }
    bool IsLegal() const override { return !Is(PassengerItemCategory::Illegal); }
    bool Is(PassengerItemCategory category) const { return std::ranges::count(itemCategories, category) > 0; }
    std::string GetItemName() const override { return itemName_; }
    int GetId() const { return id_; }
    void SetId(int id) { id_ = id; }

    Observable<Unit> OnGrabbed() const override { return onGrabbed_; }
    void DoOnGrabbed() override {}

    void SetKinematicAs(bool value) override;
    void SetGrabbable(bool value) override;
    void SetRespawnable(bool value) { respawnable->isRespawnEnable = value; }
    void SetCollidersEnabledAs(bool value, bool ignoreTriggers);
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    virtual void MoveRotation(Quat rotation) = 0;

    /// Every hand lets go of it first. Safe to repeat.
    void DestroyObjectSafely();
    bool IsDestroyed() const { return GetObject().IsBeingDestroyed(); }

protected:
    virtual void CreatePresenter();

    Subject<> onGrabbed_;

private:
    /// Empty entries are passed over.
    virtual std::vector<Ref<RigidBody>> Bodies() const = 0;
    virtual std::vector<Ref<GrabInteractable>> Grips() const = 0;

    void OnDestroyed() override { onGrabbed_.OnCompleted(); }

    PassengerItemType type_ = PassengerItemType::OnLuggage;
    std::string itemName_;
    int id_ = 0;
};

/// An item in one piece.
class PassengerItem : public BasePassengerItem, public IHiddenItemContainer {
public:
    Ref<GrabInteractable> grabInteractable;
    Ref<RigidBody> rigidBody;
    /// Empty for an item that can hide nothing.
    Ref<BaseHiddenPassengerItemArea> hiddenPassengerItemArea;

    void MoveRotation(Quat rotation) override;

    /// Throws when it can hide nothing.
    void HideItem(ItemPtr item, const RespawnPositions& respawnPositions);
    bool HasHiddenItemCategory(PassengerItemCategory category) const override;
    void ShowHiddenGrabArea() override;
    bool HasHiddenItem() const override;

private:
    std::vector<Ref<RigidBody>> Bodies() const override { return {rigidBody}; }
    std::vector<Ref<GrabInteractable>> Grips() const override { return {grabInteractable}; }
};

/// What is worn on the head. It respawns only once it has been pulled off.
class PassengerWearableItem final : public PassengerItem {
public:
    WearableType wearableType = WearableType::Hat;
    WearableItemsGroup group;
    Ref<Renderer> renderer;

    void Init(PassengerItemType type, const RespawnPositions& respawnPositions, std::string itemName, int id) override;
    PassengerItemType GetPassengerItemType() const override { return PassengerItemType::Wearable; }
    void DoOnGrabbed() override;
    bool Grabbed() const { return grabbed_; }
    /// It has been swiped off, which counts as a grab.
    void Throw();
    void SetColor(Color color);

    /// Names the network object of the passenger who wears it, for the item's own replica to hang from.
    void InitMultiplayer(std::uint32_t replicaOwnerId);
    /// 0 until there is one.
    ReactiveProperty<std::uint32_t> ReplicaOwnerId() const { return replicaOwnerId_; }

private:
    bool grabbed_ = false;
    ReactiveProperty<std::uint32_t> replicaOwnerId_;
};

/// An item of several jointed pieces, any of which can be taken.
class RagdollPassengerItem final : public BasePassengerItem {
public:
    std::vector<Ref<RigidBody>> rigidbodies;
    std::vector<Ref<GrabInteractable>> grabInteractables;

    /// Its pieces find their own way.
    void MoveRotation(Quat) override {}

private:
    std::vector<Ref<RigidBody>> Bodies() const override { return rigidbodies; }
    std::vector<Ref<GrabInteractable>> Grips() const override { return grabInteractables; }
};

/// Makes an object that is part of a special passenger's body an item. It is named after its catalogue entry.
class PassengerCaringObjectView final : public Component {
public:
    /// The point by a special passenger's fist from which what he carries hangs, on him and on his copy alike.
    static constexpr std::string_view HandTransformName = "Knot";

    Ref<PassengerWearableItem> passengerItem;
    Ref<GrabInteractable> grabInteractable;
    /// They become ordinary items at the first grab.
    std::vector<Ref<Object>> objectsToSwitchLayer;

    // Where its replica hangs on the passenger's.
    std::string attachmentParentName;
    Vec3 defaultPosition{0};
    Quat defaultRotation{};

    void Init(const RespawnPositions& itemRespawnPositions);

private:
    void OnCreated() override;
    void Start() override;

    /// The item replica spawner on the same object, if there is one: held back until Init, so that a copy of the
    /// object that never joins a passenger shows nothing to the other players.
    Ref<Component> replicaSpawner_;
};

}  // namespace velmora::items
