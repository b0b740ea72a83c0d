#pragma once

#include "engine/scene/world.h"

namespace velmora {

/// Advances the running components of one kind in the frame's animation phase.
template <class Player>
class AnimationSystem final : public System {
public:
    void Add(Player& player) { players_.emplace_back(player); }

private:
    void Run(Phase phase) override {
        if (phase != Phase::Animation) return;
        std::erase_if(players_, [](const Ref<Player>& player) { return !player; });
        // An event of one may create another.
        for (const auto& player : std::vector(players_)) {
            if (player && player->IsRunning()) player->Advance(Time::Delta(player->clock));
        }
    }

    std::vector<Ref<Player>> players_;
};

}  // namespace velmora
