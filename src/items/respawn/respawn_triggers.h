#pragma once

#include "items/api/respawnable.h"

namespace velmora {
struct Contact;
}

namespace velmora::items {

/// A safe area: what leaves its trigger, unless in a hand, is sent back.
class RespawnRespawnableOnExit final : public Component {
public:
    /// Tags of the collider's object. An empty list filters nothing.
    std::vector<std::string> allowlistTags;
    std::vector<std::string> denylistTags;

private:
    void OnCreated() override;
    /// Empty also when the tags rule the collider out.
    Ref<Respawnable> RespawnableOf(const Contact& contact) const;
};

/// Takes its object somewhere a while after the last hand has let go.
class TimedRespawn : public GrabTransformer {
public:
    Seconds timeToRespawn = 5s;
    /// Without one, the object moves at once.
    Ref<BasePoofable> poofable;

    void OnGrab(GrabInteractable& grab) override;
    void CancelRespawn();
    void RespawnImmediately();

private:
    virtual std::optional<Pose> Destination() const = 0;

    CompositeDisposable waiting_;
    Disposable sequence_;
};

/// Back to where it started.
class RespawnOnRelease final : public TimedRespawn {
public:
    void SetRespawn() { start_ = GetObject().GetPose(); }

private:
    void OnCreated() override { SetRespawn(); }
    std::optional<Pose> Destination() const override { return start_; }

    Pose start_;
};

/// To any of its places. Without one it stays where it is.
class RespawnOnRandomPositionOnRelease final : public TimedRespawn {
public:
    /// The list is kept, not copied: what its owner adds later counts too.
    void SetSpawnPositions(std::shared_ptr<const RespawnPositions> positions) {
        spawnPositions_ = std::move(positions);
    }

private:
    void OnCreated() override;
    std::optional<Pose> Destination() const override;

    std::shared_ptr<const RespawnPositions> spawnPositions_;
    std::shared_ptr<foundation::IRandomService> randomService_;
};

}  // namespace velmora::items
