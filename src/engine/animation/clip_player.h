#pragma once

#include "engine/animation/animation_targets.h"
#include "engine/scene/component.h"

namespace velmora {

/// Plays one clip at a time on the objects under its own, for what needs no states: a fan, a flashing beacon.
class ClipPlayer final : public Component {
public:
    /// The first is the default clip.
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    /// Whether the default clip begins each time the component is enabled.
    bool playsAutomatically = true;
    float speed = 1;
    Clock clock = Clock::Game;

    ClipPlayer() = default;
    /// By its key in content/animation/.
    explicit ClipPlayer(std::string_view clip) : clips{LoadAnimationClip(clip)} {}

    /// Null when it has no such clip. An empty key stands for the default clip.
    std::shared_ptr<const AnimationClip> FindClip(std::string_view key = "") const;
    /// From the start. False when it has no such clip.
    bool Play(std::string_view key = "");
    /// Leaves the objects as they stand.
    void Stop() { playing_ = nullptr; }
    bool IsPlaying() const { return playing_ != nullptr; }

    /// Moves on by so much and poses its objects now, as each frame does.
    void Advance(Seconds delta);

    /// The names of the events that the clip passes.
    Observable<std::string> OnEvent() const { return events_; }
    /// Each time the clip reaches its end.
    Observable<Unit> OnClipEnd() const { return clipEnded_; }

private:
    void OnCreated() override;
    void OnEnabled() override;

    std::shared_ptr<const AnimationClip> playing_;
    Seconds played_{};
    /// Of every clip played so far, so that each target's rest is remembered.
    std::vector<AnimationChannel> channels_;
    AnimationTargets targets_;
    Subject<std::string> events_;
    Subject<> clipEnded_;
};

}  // namespace velmora
