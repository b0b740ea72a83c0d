#pragma once

#include "engine/interaction/grab_interactable.h"

namespace velmora::items {

/// Lets the game take an object out of the player's hands. While it is disabled, the object cannot be taken.
class Droppable final : public Component {
public:
    Ref<GrabInteractable> grabInteractable;

    void Drop();

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace velmora::items
