/*
 * Turns collisions and interactions into sounds. A hit sets volume and pitch from the speed of
 * impact before it plays, while grabbing, triggering and releasing each start a timed sequence.
 * The four interaction events share one sequence player, so each event cuts short what the last
 * one began.
 */
#include "foundation/audio/interaction_sounds.h"

#include "engine/interaction/interactable.h"
#include "engine/physics/contacts.h"
#include "foundation/audio/sounds.h"
#include "foundation/layers.h"

namespace velmora::foundation {

void SurfaceHitSfxPlayer::Start() {
    Contacts::Of(*this).collisionBegan.Subscribe(*this, [this](const Contact& contact) { OnHit(contact); });
}

void SurfaceHitSfxPlayer::OnHit(const Contact& contact) {
    // What blows up loses its pieces, this sound among them, but goes on falling for a while.
    if (!surfaceHitAudioResource) return;
    // Without an interactable the held check is skipped, but the touch of a hand stays silent.
    if ((grabInteractable && grabInteractable->IsSelected()) || contact.OtherObject().HasTag(tags::Hand)) return;

    const float speed = glm::length(contact.relativeVelocity);
    if (volumeControl && speed >= volumeCurve.StartTime()) surfaceHitAudioResource->SetVolume(volumeCurve(speed));
    if (pitchControl && speed >= pitchCurve.StartTime()) surfaceHitAudioResource->SetPitch(pitchCurve(speed));
    surfaceHitAudioResource->Reproduce();
}

SurfaceHitSfxPlayer& AddHitSound(Object& object, std::string_view key) {
    constexpr float HardestHit = 3;  // metres a second
    auto& player = object.Add<SurfaceHitSfxPlayer>();
    player.surfaceHitAudioResource = AddSound(object, key);
    player.volumeCurve = Curve::EaseInOut(0, 0, HardestHit, 1);
    // Halfway, at 1.5 metres a second, the pitch is 0.9 + 0.2 * 0.5 = 1.0.
    player.pitchCurve = Curve::Linear(0, 0.9f, HardestHit, 1.1f);
    player.grabInteractable = object.Get<Interactable>();
    return player;
}

void SoundSequencePlayer::Play(const SoundSequence& sequence) {
    // The list is kept between sequences, so it also covers sounds that earlier ones started. An
    // empty sequence still silences them and cancels the steps to come.
    for (const auto& sound : stoppable_) {
        if (sound) sound->Stop();
    }
    running_.Clear();
    PlaySteps(sequence).Start(running_);
}

// Taken by value because the task is suspended between steps and must not depend on the caller's
// list.
Task<> SoundSequencePlayer::PlaySteps(SoundSequence sequence) {
    for (const auto& [sound, length, doNotInterrupt] : sequence) {
        sound->Reproduce();
        // The search keeps a repeated sound from being listed twice, so the list grows only with
        // distinct sounds.
        if (!doNotInterrupt && std::ranges::find(stoppable_, sound) == stoppable_.end()) stoppable_.push_back(sound);
        co_await rx::Timer(length);
    }
}

// OnDisabled clears these subscriptions, so enabling again does not double them. An interactable
// assigned while enabled is not heard until the next enabling.
void XRInteractableAudioView::OnEnabled() {
    if (!interactable) return;
    interactable->OnSelectEntered().Subscribe(listening_, [this] { player_.Play(onGrabList); });
    interactable->OnActivated().Subscribe(listening_, [this] { player_.Play(onTriggerList); });
    interactable->OnDeactivated().Subscribe(listening_, [this] { player_.Play(onReleaseTriggerList); });
    interactable->OnSelectExited().Subscribe(listening_, [this] { player_.Play(onReleaseList); });
}

}  // namespace velmora::foundation
