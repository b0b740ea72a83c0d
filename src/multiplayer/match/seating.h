#pragma once

#include "engine/scene/component.h"

// What happens around the local player once he has a seat.
namespace velmora::multiplayer {

/// Covers the match until then.
class MultiplayerLoadingScreen final : public Component {
public:
    Ref<Object> loadingScreen;

private:
    void OnCreated() override;
};

/// Stands on the player's rig. It takes the rig to the seat, and has the others see him there.
class RepositionOnConfirmPosition final : public Component {
public:
    /// The key of the player's networked template.
    std::string prefab;

    /// These sink his replica out of sight and bring it back. Without a seat they do nothing.
    void GoToWardrobe() { SetReplicaHeight(WardrobeHeight); }
    void GoToGame() { SetReplicaHeight(0); }

private:
    static constexpr float WardrobeHeight = -3;

    void Start() override;
    void SetReplicaHeight(float height);

    Ref<Object> player_;
};

}  // namespace velmora::multiplayer
