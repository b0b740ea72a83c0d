#pragma once

#include "engine/scene/component.h"

namespace velmora::commerce {

/// Takes the player to another scene as soon as he obtains an expansion that he lacked when it was made.
class NavigateOnExpansionPurchased final : public Component {
public:
    std::string expansionProduct;
    /// Loaded in place of every scene.
    std::string scene;

    /// For scene events.
    void SetVisible(bool visible) { GetObject().SetActive(visible); }

private:
    void OnCreated() override;
};

}  // namespace velmora::commerce
