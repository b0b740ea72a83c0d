/*
 * Drives the sign that shows a player's voice level or muted state, along with two helpers for the
 * local recorder and a replica's voice. The owner samples the microphone's peak into a networked
 * value, and each spawned sign animates from that value. A presenter switches the sign to muted
 * when the lists say so, which suspends the animation.
 */
#include "multiplayer/voice/speaker_view.h"

#include "engine/scene/scenes.h"
#include "multiplayer/voice/player_lists.h"

namespace velmora::multiplayer {
namespace {

constexpr auto AmplitudeTick = 1ms * net::NetworkRunner::PoseInterval;
constexpr auto VoiceRestartDelay = 5s;

}  // namespace

PlayerSpeakerPresenter::PlayerSpeakerPresenter(IPlayerSpeakerView& view, std::shared_ptr<IIdsRepository> muted,
                                               std::shared_ptr<IIdsRepository> reported, std::string playerId)
    : view_(view), muted_(std::move(muted)), reported_(std::move(reported)), playerId_(std::move(playerId)) {
    // Only later changes arrive here, so the creator must call UpdateView once for the first
    // state, as Init does.
    VoiceProvider::GetOnChangeMuteNewOculusId().Subscribe(subscription_, [this] { UpdateView(); });
}

void PlayerSpeakerPresenter::UpdateView() {
    muted_->Contains(playerId_) ? view_.ShowMuted() : view_.ShowUnMuted();
    reported_->Contains(playerId_) ? view_.ShowBlocked() : view_.ShowUnBlocked();
}

void PlayerSpeakerView::Init(const std::string& id) {
    if (presenter_) return;
    presenter_ =
        std::make_unique<PlayerSpeakerPresenter>(*this, KinetraNetworkingProvider::GetMutedOculusIdsRepository(),
                                                 KinetraNetworkingProvider::GetReportedOculusIdsRepository(), id);
    presenter_->UpdateView();
}

void PlayerSpeakerView::Spawned() {
    // Other players' copies do no sampling and just read Amplitude.
    if (!HasStateAuthority()) return;
    recorder_ = Scenes::FindComponent<net::VoiceRecorder>();
    rx::Interval(AmplitudeTick, Clock::Real).Subscribe(*this, [this] {
        if (recorder_) Amplitude.Set(recorder_->CurrentPeakAmplitude());
    });
}

void PlayerSpeakerView::Update() {
    // Leaving early while muted keeps the level hidden; the code below would switch it on again.
    if (!IsSpawned() || isMuted_) return;
    // The threshold applies to the raw level, before the multiplier. With a multiplier of 4, a
    // level of 0.1 shows as 0.4, and anything from 0.25 up shows as full.
    const bool isSpeaking = Amplitude.Get() > SilenceThresholdLevel;
    speakerAnimator->GetObject().SetActive(isSpeaking);
    if (!isSpeaking) return;

    const float target = Clamp01(Amplitude.Get() * amplitudeMultiplier);
    // Moves a share of the remaining way each frame. At a speed of 5 and a frame of 0.02 s the
    // share is 0.1, so going from 0 towards 0.4 gives 0.04. The clamp stops a frame longer than
    // 0.2 s from overshooting.
    lastAmplitudeDisplayValue_ +=
        (target - lastAmplitudeDisplayValue_) * Clamp01(Time::DeltaSeconds() * amplitudeSpeedModifier);
    speakerAnimator->Play("MicLevel", 0, lastAmplitudeDisplayValue_);
}

void PlayerSpeakerView::ShowMuted(bool isMuted) {
    isMuted_ = isMuted;
    mutedIcon->SetActive(isMuted);
    // After unmuting, the next Update hides the level again if the player is silent.
    speakerAnimator->GetObject().SetActive(!isMuted);
}

void RecorderEnablerComponent::Start() {
    if (!recorder) recorder = GetObject().Get<net::VoiceRecorder>();
    VoiceProvider::OnChangeMicrophoneAvailability().Subscribe(*this,
                                                              [this](const OnChangeMicrophoneAvailability& wish) {
                                                                  if (recorder)
                                                                      recorder->recordingEnabled = wish.available;
                                                              });
}

// Restarts the speaker alone by calling its own despawn and spawn steps in turn; nothing here
// despawns the replica.
void RestartVoiceNetworkObjectOnce::Spawned() {
    rx::Timer(VoiceRestartDelay).Subscribe(*this, [this] {
        voiceNetworkObject->Despawned();
        voiceNetworkObject->Spawned();
    });
}

}  // namespace velmora::multiplayer
