#pragma once

#include <optional>

#include "engine/animation/animation_clip.h"

namespace velmora {

/// The states that an Animator can be in and the ways between them. content/animation/README.md describes its text.
struct AnimatorController {
    struct Condition {
        enum class Test { Equal, NotEqual, Greater, Less };

        std::string parameter;
        Test test = Test::NotEqual;
        float value = 0;
    };

    struct Transition {
        int state = 0;
        /// Empty when it needs none.
        std::string trigger;
        std::vector<Condition> conditions;
        /// The share of the clip that must have played.
        float after = 0;
        Seconds fade{};
    };

    struct State {
        std::string name;
        /// Null lets the layers below show.
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
        /// Each animator starts the clip at a place of its own, so that a crowd does not move as one.
        bool isStaggered = false;
        std::vector<Transition> transitions;
        /// For each track of the clip, its place among the controller's channels; none when it is masked out.
        std::vector<std::optional<int>> channels;
    };

    struct Layer {
        std::string name;
        float weight = 1;
        /// It starts in the first.
        std::vector<State> states;
        std::vector<Transition> fromAnyState;
    };

    std::string key;
    /// Each shows over those before it.
    std::vector<Layer> layers;
    /// All that its clips move.
    std::vector<AnimationChannel> channels;
};

/// The controller of content/animation/ with that key. Throws for an unknown key or a faulty text.
std::shared_ptr<const AnimatorController> LoadAnimatorController(std::string_view key);

}  // namespace velmora
