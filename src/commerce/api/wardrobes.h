#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reactive/subject.h"

namespace velmora::commerce {

/// The slots of the body. Only eyes, hat, chin, torso and pants show on a body.
enum class PlayerWearableType : std::uint8_t {
    Empty = 0,
    Eyes = 1,
    Hat = 2,
    Hair = 3,
    Mask = 4,
    Helmet = 5,
    Chin = 6,
    Torso = 7,
    Pants = 8,
    Shoes = 9,
    Globes = 10,
};
constexpr int WearableSlotCount = 11;

/// One thing to wear: its number within its slot. The number 0 is no wearable at all.
class PlayerWearable {
public:
    PlayerWearable() = default;
    PlayerWearable(std::uint16_t id, PlayerWearableType type)
        : kinetraId_(id), type_(id == 0 ? PlayerWearableType::Empty : type) {}

    static PlayerWearable CreateEmpty() { return {}; }
    /// From "wear_hat_0001". Anything that is not such a name is the empty wearable.
    static PlayerWearable Create(std::string_view productId);
    /// Its first letter upper case.
    static std::string ToEnumString(std::string_view text);

    std::uint16_t KinetraId() const { return kinetraId_; }
    PlayerWearableType Type() const { return type_; }
    bool IsEmpty() const { return kinetraId_ == 0; }
    bool IsNotEmpty() const { return !IsEmpty(); }
    /// "wear_hat_0001": its shop product, and the key of its configuration.
    std::string Id() const;

    bool operator==(const PlayerWearable&) const = default;

private:
    std::uint16_t kinetraId_ = 0;
    PlayerWearableType type_ = PlayerWearableType::Empty;
};

/// What a shop stand shows of a wearable product.
struct WearableProductStand {
    /// The coin-exchange product; empty when the shop has none.
    std::string productId;
    /// In coins: what the product's first exchange item costs, or 0.
    int price = 0;
    bool isPurchased = false;
    bool isEquipped = false;

    bool HasProduct() const { return !productId.empty(); }
    bool operator==(const WearableProductStand&) const = default;
};

struct EquipWearableEvent {
    PlayerWearable wearable;
};
struct UnequipWearableEvent {
    PlayerWearableType type;
};
struct ClearEquippedWearablesEvent {};

/// What the player wears, one wearable a slot. It outlives restarts.
class IPlayerWearablesRepository {
public:
    virtual ~IPlayerWearablesRepository() = default;

    virtual std::vector<PlayerWearable> GetAll() const = 0;
    virtual PlayerWearable Get(PlayerWearableType type) const = 0;
    virtual void Set(const PlayerWearable& wearable) = 0;
    virtual void Clear(PlayerWearableType type) = 0;
    virtual void ClearAll() = 0;
};

class IEquipWearable {
public:
    virtual ~IEquipWearable() = default;
    virtual void Execute(const PlayerWearable& wearable) = 0;
};

class IUnequipWearable {
public:
    virtual ~IUnequipWearable() = default;
    virtual void Execute(PlayerWearableType type) = 0;
};

class IClearEquippedWearables {
public:
    virtual ~IClearEquippedWearables() = default;
    virtual void Execute() = 0;
};

class IGetCurrentEquippedWearables {
public:
    virtual ~IGetCurrentEquippedWearables() = default;
    virtual std::vector<PlayerWearable> Execute() const = 0;
};

class IGetWearableProductStand {
public:
    virtual ~IGetWearableProductStand() = default;
    /// Never fails: a product that the shop lacks gives the empty stand.
    virtual Observable<WearableProductStand> Execute(std::string productId) const = 0;
};

struct WardrobesProvider {
    static std::shared_ptr<IPlayerWearablesRepository> GetPlayerWearablesRepository();
    static std::shared_ptr<IEquipWearable> EquipWearable();
    static std::shared_ptr<IUnequipWearable> UnequipWearable();
    static std::shared_ptr<IClearEquippedWearables> ClearEquippedWearables();
    static std::shared_ptr<IGetCurrentEquippedWearables> GetCurrentEquippedWearables();
    static std::shared_ptr<IGetWearableProductStand> GetWearableProductStand();
    static Subject<EquipWearableEvent> OnEquipWearable();
    static Subject<UnequipWearableEvent> OnUnequipWearable();
    static Subject<ClearEquippedWearablesEvent> OnClearEquippedWearables();
};

}  // namespace velmora::commerce
