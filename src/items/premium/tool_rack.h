#pragma once

#include "engine/interaction/grab_interactable.h"

namespace velmora::items {

/// A tool's place on the rack.
class PremiumItemView final : public Component {
public:
    Ref<GrabInteractable> interactable;
    Ref<RigidBody> rb;

    /// An unavailable tool can neither be taken nor fall.
    void SetAvailable(bool value);
};

/// The rack of premium tools, locked unless their expansion is enabled.
class PremiumItemsShopMachineView final : public Component {
public:
    std::string productId;
    Ref<Object> playerTransform;
    std::vector<Ref<PremiumItemView>> items;
    /// Covers the tools while they are unavailable. May be empty.
    Ref<Object> locks;

    void EnableItems(bool value = true);
    void DisableItems() { EnableItems(false); }
    /// Turns the player's rig to where the camera looks.
    void Recenter();

private:
    void Start() override;
};

/// Makes a large tool look small while it is in a volume tagged as a shrink area.
class ShrinkOnEnterArea final : public Component {
public:
    Ref<Object> visuals;
    Vec3 smallScale{1};
    Vec3 bigScale{1};

private:
    void OnCreated() override;
};

/// Turns the player's rig to where the camera looks.
class RecenterCameraOnPressButton final : public Component {
public:
    Ref<Interactable> button;
    /// Found by its name, unless set.
    Ref<Object> playerTransform;

private:
    void Start() override;
};

}  // namespace velmora::items
