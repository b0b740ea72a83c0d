#pragma once

#include <array>

#include "commerce/avatars/avatar_replicas.h"
#include "commerce/wardrobes/wearables_views.h"

namespace velmora::commerce {

/// What a player wears, as the other players of a match see it on his body. His own copy shares the wardrobe; every
/// other copy dresses the body that his avatar view has loaded.
class PlayerReplicaWearablesView final : public net::NetworkBehaviour, public IPlayerAvatarWearablesView {
public:
    static constexpr std::size_t WearablesSlotsLength = WearableSlotCount;
    using Slots = std::array<std::uint16_t, WearablesSlotsLength>;

    Ref<PlayerAvatarView> playerAvatarView;

    /// By slot type: the wearable's number, or 0 for an empty slot.
    net::Networked<Slots> Wearables{*this, {}, [this] { LoadAvatarWearables(); }};
    net::Networked<bool> AvatarSupportsWearables{*this, false};

    void Equip(const PlayerWearable& wearable) override;
    void UnequipSlot(PlayerWearableType type) override;
    /// Dresses the body in what the owner has on.
    void LoadAvatarWearables();

private:
    void Start() override;
    void Spawned() override;
    void Despawned() override;
    void OnDestroyed() override;
    void OnBodyLoaded(const PlayerAvatarInstance& body);
    void PublishEquipped();

    Ref<WearablesComponent> wearables_;
    bool bodyLoaded_ = false;
    std::unique_ptr<PlayerAvatarWearablesPresenter> presenter_;
    CompositeDisposable owner_;
};

}  // namespace velmora::commerce
