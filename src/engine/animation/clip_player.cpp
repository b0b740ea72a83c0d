/*
 * Moves a single clip forward and writes its tracks to the bound targets. Play picks the clip and
 * gathers its channels, and an Advance that starts at time zero binds them before it poses.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/animation_system.h"

namespace velmora {

void ClipPlayer::OnCreated() { World::Get<AnimationSystem<ClipPlayer>>().Add(*this); }

void ClipPlayer::OnEnabled() {
    if (playsAutomatically) Play();
}

std::shared_ptr<const AnimationClip> ClipPlayer::FindClip(std::string_view key) const {
    const auto found = std::ranges::find_if(clips, [&](const auto& clip) { return key.empty() || clip->key == key; });
    return found == clips.end() ? nullptr : *found;
}

bool ClipPlayer::Play(std::string_view key) {
    const auto clip = FindClip(key);
    if (!clip) return false;

    for (const auto& track : clip->tracks) {
        if (std::ranges::count(channels_, track.channel) == 0) channels_.push_back(track.channel);
    }
    playing_ = clip;
    played_ = 0s;
    return true;
}

void ClipPlayer::Advance(Seconds delta) {
    const auto clip = playing_;
    if (!clip) return;
    if (played_ == 0s) targets_.Bind(GetObject(), channels_);

    const Seconds from = played_, to = played_ + delta * speed;
    for (const auto& track : clip->tracks) {
        const auto channel = std::ranges::find(channels_, track.channel) - channels_.begin();
        targets_.Apply(std::size_t(channel), track.Evaluate(clip->TimeAfter(to)));
    }
    played_ = clip->TimeAfter(to);

    // Exactly at its end a looping clip has ended, while one that does not loop must go past it.
    const bool hasEnded = clip->loops ? to >= clip->length : to > clip->length;
    // Stops before the listeners run, so that a Play called from one of them is kept rather than
    // cancelled.
    if (hasEnded && !clip->loops) Stop();
    for (const auto& name : clip->EventsBetween(from, to)) events_.OnNext(name);
    if (hasEnded) clipEnded_.OnNext();
}

}  // namespace velmora
