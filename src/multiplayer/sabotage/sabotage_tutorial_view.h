#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "foundation/utils/player_prefs.h"
#include "items/api/item_controller.h"

namespace velmora::multiplayer {

/// The hint that pops up on the gun the first times it is held.
class SabotageTutorialView final : public Component {
public:
    Ref<items::AbstractItemController> itemController;
    Ref<Object> target;
    Seconds tweenDuration = 500ms;
    Seconds showTimeout = 5s;

    void Show();
    void Hide();

private:
    void Start() override;
    void Update() override;
    void Complete();

    bool shown_ = false;
    Vec3 initialScale_{1};
    /// The tween under way: how far it is, and whether it grows the panel.
    std::optional<float> progress_;
    bool growing_ = false;
    CompositeDisposable presenter_;
    CompositeDisposable timer_;
    /// Where it remembers that the player has seen it through.
    std::unique_ptr<foundation::IPlayerPrefs> prefs_ = std::make_unique<foundation::PlayerPrefsWrapper>();
};

}  // namespace velmora::multiplayer
