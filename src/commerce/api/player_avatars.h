#pragma once

#include <memory>

#include "engine/reactive/subject.h"

namespace velmora::commerce {

/// Whether the local werewolf's hands are raised. Both together scare the passenger at the desk.
struct HandPositions {
    ReactiveProperty<bool> isLeftHandUp{false};
    ReactiveProperty<bool> isRightHandUp{false};
};

struct WerewolfHowlEvent {};

struct PlayerAvatarsProvider {
    static std::shared_ptr<HandPositions> GetHandPositions();
    static Subject<WerewolfHowlEvent> GetWerewolfHowlEvent();
};

}  // namespace velmora::commerce
