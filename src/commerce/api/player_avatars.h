#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/reactive/subject.h"

namespace velmora::commerce {

/// Arm and head angles that a body's targets take, in degrees.
struct TargetRotations {
    Vec3 leftArm{0};
    Vec3 rightArm{0};
    Vec3 head{0};
};

/// Somebody the player can be: in the lobby's mirror, in his own hands, and to the others in a match.
struct PlayerAvatar {
    int id = 0;
    /// "PlayerAvatar_Vampire".
    std::string name;
    /// The expansion that holds it; empty for a free one.
    std::string productId;
    bool supportsWearables = false;
    ObjectTemplate leftHand;
    ObjectTemplate rightHand;
    TargetRotations localTargetRotations;
    ObjectTemplate body;
    TargetRotations replicaTargetRotations;

    /// The name without "PlayerAvatar_", as analytics knows it.
    std::string DisplayName() const;
    bool operator==(const PlayerAvatar& other) const { return id == other.id; }
};

using PlayerAvatarPtr = std::shared_ptr<const PlayerAvatar>;

/// Every avatar, the default one first.
class PlayerAvatarList {
public:
    explicit PlayerAvatarList(std::vector<PlayerAvatarPtr> avatars) : avatars(std::move(avatars)) {}

    std::vector<PlayerAvatarPtr> avatars;

    /// The first avatar for an unknown id.
    PlayerAvatarPtr GetById(int id) const;
};

enum class PlayerAvatarStatus { Locked = 0, Unlocked = 1, Unavailable = 2 };

struct OnAvatarTapped {
    PlayerAvatarPtr avatar;
};

/// Whether the local werewolf's hands are raised. Both together scare the passenger at the desk.
struct HandPositions {
    ReactiveProperty<bool> isLeftHandUp{false};
    ReactiveProperty<bool> isRightHandUp{false};
};

struct WerewolfHowlEvent {};

/// Remembers the avatar that the player chose.
class IPlayerAvatarRepository {
public:
    virtual ~IPlayerAvatarRepository() = default;

    virtual PlayerAvatarPtr GetSelected() const = 0;
    virtual void SetSelected(const PlayerAvatar& avatar) = 0;
    virtual void Init(std::shared_ptr<const PlayerAvatarList> avatars) = 0;
};

class IPlayerAvatarShopService {
public:
    virtual ~IPlayerAvatarShopService() = default;

    virtual bool IsPurchased(const std::string& productId) const = 0;
    virtual bool IsAvailable(const std::string& productId) const = 0;
};

class GetPlayerAvatarStatus {
public:
    explicit GetPlayerAvatarStatus(std::shared_ptr<IPlayerAvatarShopService> shop) : shop_(std::move(shop)) {}

    PlayerAvatarStatus Execute(const PlayerAvatar& avatar) const;

private:
    std::shared_ptr<IPlayerAvatarShopService> shop_;
};

/// Makes the stored choice the selected avatar.
class LoadSelectedAvatar {
public:
    void Execute() const;
};

class SelectPlayerAvatar {
public:
    void Execute(const PlayerAvatarPtr& avatar) const;

private:
    static void Track(const std::string& avatarName);
};

struct PlayerAvatarsProvider {
    /// Empty until the start-up has restored the choice.
    static ReactiveProperty<PlayerAvatarPtr> SelectedAvatar();
    static std::shared_ptr<IPlayerAvatarRepository> PlayerAvatarRepository();
    static std::shared_ptr<IPlayerAvatarShopService> PlayerAvatarShopService();
    static Subject<OnAvatarTapped> OnAvatarTapped();
    static std::shared_ptr<HandPositions> GetHandPositions();
    static Subject<WerewolfHowlEvent> GetWerewolfHowlEvent();
    static commerce::GetPlayerAvatarStatus GetPlayerAvatarStatus();
    static commerce::LoadSelectedAvatar LoadSelectedAvatar() { return {}; }
    static commerce::SelectPlayerAvatar SelectPlayerAvatar() { return {}; }
};

}  // namespace velmora::commerce
