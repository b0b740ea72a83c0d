/*
 * Drives a hover glow, a werewolf's scare, a one-time sound and a group of followers. The glow
 * runs a tween whose every step goes through one function that writes colour and power together.
 * The scare is an endless coroutine started for one slot, which turns raised hands into requests
 * on shared subjects. The followers are moved on each update, and the four components share no
 * state.
 */
#include "passengers/body/small_components.h"

#include "commerce/api/player_avatars.h"
#include "foundation/pause/surface_guard.h"
#include "foundation/tween/rx_tween.h"
#include "items/api/passenger_items.h"
#include "multiplayer/api/match_provider.h"

namespace velmora::passengers {
namespace {

constexpr auto ScareTime = 4s;
constexpr auto RestAfterScare = 10s;

}  // namespace

void AnimatedHover::FadeTo(float goal) {
    // Stopping the old fade comes before the early return, so that a goal equal to the present
    // value also halts a fade under way.
    fade_.Clear();
    if (current_ == goal) return;
    // The time shrinks with the distance left: from 0.25 to 1 at a duration of 2 it is 0.75 / 2 =
    // 0.375 seconds.
    const Seconds time(std::abs(goal - current_) / duration);
    foundation::SurfaceSafe(foundation::RxTween::Make(current_, goal, time)).Subscribe(fade_, [this](float value) {
        Apply(value);
    });
}

void AnimatedHover::Apply(float value) {
    current_ = value;
    Material& material = *target->OwnMaterial();
    material.SetColor(colorName, Lerp(idleColor, highlightColor, value));
    material.SetFloat(powerName, Lerp(idlePower, highlightPower, value));
}

void WerewolfScarePassengerView::Start() {
    // The paws are the local player's: the other gates' passengers are not his to frighten.
    multiplayer::MultiplayerMatchProvider::GetExecuteOnMultiplayerSlot()->Execute(
        *this, slot, [this] { ScareForever().Start(*this); }, true);
}

Task<> WerewolfScarePassengerView::ScareForever() {
    using commerce::PlayerAvatarsProvider;
    using items::PassengerItemsProvider;

    const auto hands = PlayerAvatarsProvider::GetHandPositions();
    const auto bothHandsUp = rx::CombineLatest(hands->isLeftHandUp, hands->isRightHandUp).First([](const auto& up) {
        return up.first && up.second;
    });
    // One round lasts at least 14 seconds, 4 until the release request and 10 of rest, and the
    // hands are not awaited again before that.
    while (true) {
        co_await bothHandsUp;
        PassengerItemsProvider::ItemPassengerStateRequest().OnNext({items::PassengerStateNames::Fireworks});
        audioResource->Reproduce();
        PlayerAvatarsProvider::GetWerewolfHowlEvent().OnNext();

        co_await rx::Timer(ScareTime);
        PassengerItemsProvider::ItemPassengerInteractionRequest().OnNext(
            {items::ItemPassengerInteractionRequestEvent::FireworkReleased});
        co_await rx::Timer(RestAfterScare);
    }
}

void OnPassengerAnimationEvent::Reproduce() {
    // The exchange returns the old flag while setting it, so a second cue finds true and stays
    // silent.
    if (!std::exchange(triggered_, true)) audioReference->Reproduce();
}

void FollowMeComponent::Update() {
    for (const auto& follower : followers) {
        if (follower) follower->SetPosition(GetObject().Position());
    }
}

}  // namespace velmora::passengers
