#pragma once

#include "engine/scene/component.h"

namespace velmora::ui {
class Image;
}

namespace velmora::commerce {

/// Puts the player's profile picture in place of the scene's own, when he has one and it can be fetched.
class DisplayOwnPicture final : public Component {
public:
    Ref<ui::Image> image;

private:
    void Start() override;
};

}  // namespace velmora::commerce
