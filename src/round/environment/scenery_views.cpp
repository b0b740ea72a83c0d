/*
 * Turns the round's cues into animation, sound and movement in the terminal. Most views subscribe
 * when they are created or started and then wait for the subjects of EnvironmentProvider; the
 * windows are instead called directly, and ActiveWithMeComponent follows its own enabling and
 * disabling.
 */
#include "round/environment/scenery_views.h"

#include "engine/animation/animator.h"
#include "foundation/audio/localized_audio.h"
#include "foundation/tween/rx_tween.h"

namespace velmora::round {
namespace {

constexpr auto DoorSwingTime = 1s;

Observable<EnvironmentEvent> On(EnvironmentEvent wanted) {
    // Narrows the one shared cue stream to a single cue, so that a subscriber needs no switch.
    return EnvironmentProvider::EnvironmentEventSubject().Where(
        [wanted](EnvironmentEvent cue) { return cue == wanted; });
}

}  // namespace

void PlaneView::OnCreated() {
    On(EnvironmentEvent::InitBoarding).Subscribe(*this, [this] { animator->SetTrigger(AnimatorConstants::PlaneStop); });
    On(EnvironmentEvent::FlyAway).Subscribe(*this, [this] { TakeOff(false); });
    On(EnvironmentEvent::FlyAboutToExplode).Subscribe(*this, [this] { TakeOff(true); });
}

void PlaneView::TakeOff(bool explodes) const {
    // Withdraws a stop request that may still be pending, so that it cannot compete with the
    // start.
    animator->ResetTrigger(AnimatorConstants::PlaneStop);
    animator->SetTrigger(AnimatorConstants::PlaneStart);
    // Written for both outcomes, because a flag left true by an exploding flight would otherwise
    // carry over to the next one.
    animator->SetBool(AnimatorConstants::PlaneExplode, explodes);
    (explodes ? explosionAudioResource : successfulAudioResource)->Reproduce();
}

void EnvironmentView::OnCreated() {
    On(EnvironmentEvent::Explode).Subscribe(*this, [this] {
        for (const auto& officer : swatAnimators) officer->SetTrigger(AnimatorConstants::PlaneExplosion);
        if (environmentAnimator) environmentAnimator->SetTrigger(AnimatorConstants::RunningTranslation);
    });
}

void ExplodingWindowsView::Explode() { animator->SetTrigger(AnimatorConstants::Explode); }

void ExtraWinAnimationView::Start() {
    On(EnvironmentEvent::Win).Subscribe(*this, [this] { animator->SetTrigger(AnimatorConstants::Dance); });
}

void AnnouncerView::Start() {
    EnvironmentProvider::AnnouncerMessage().Subscribe(*this, [this](AnnouncerMessage message) {
        const auto line = lines.find(message);
        // A message without a recording throws instead of passing in silence, so each message that
        // is sent needs an entry in lines.
        if (line == lines.end()) throw OutOfRangeException("message");
        audioSource->SetResource(line->second);
        audioSource->Play();
    });
}

void DetentionRoomDoorView::Start() {
    EnvironmentProvider::OnOpenDetentionRoomDoorEvent().Subscribe(
        *this, [this] { Swing(closeRotation, openRotation, *openAudioResource); });
    EnvironmentProvider::OnCloseDetentionRoomDoorEvent().Subscribe(
        *this, [this] { Swing(openRotation, closeRotation, *closeAudioResource); });
}

void DetentionRoomDoorView::Swing(Vec3 from, Vec3 to, foundation::ILocalizedAudio& sound) {
    sound.Reproduce();
    // Ends a swing that is still running; otherwise an opening and a closing within the same
    // second would both write the rotation.
    swing_.Clear();
    // The angles are captured by copy, because the callback still runs after this call has
    // returned. Each swing starts at the given angle, not where the door happens to stand.
    foundation::RxTween::Progress(DoorSwingTime).Subscribe(swing_, [=, this](float progress) {
        GetObject().SetLocalRotation(Slerp(Euler(from), Euler(to), progress));
    });
}

void ActiveWithMeComponent::SetAllActive(bool active) const {
    for (const auto& object : gameObjects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace velmora::round
