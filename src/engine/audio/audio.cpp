/*
 * Steps the sounding sources once a frame, in the late phase, and then has the device follow them.
 * Sources enter the list through Track when a sound begins and leave it in Run once they are
 * destroyed or no longer playing. Without a device they still advance, so sounds end on time for
 * the game.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"

namespace velmora {
namespace {

constexpr int RecordingRate = 48000;

}  // namespace

void AudioListener::OnEnabled() { World::Get<Audio>().listeners_.emplace_back(this); }

void AudioListener::OnDisabled() { std::erase(World::Get<Audio>().listeners_, Ref(*this)); }

Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::OpenDevice() {
    auto& device = World::Get<Audio>().device_;
    if (!device) device = AudioDevice::OpenDefault();
    if (!device) Log::Warning("There is no sound device: the game plays silently");
    return device != nullptr;
}

bool Audio::OpenRecordingDevice() {
    auto& device = World::Get<Audio>().device_;
    device = AudioDevice::OpenLoopback(RecordingRate);
    return device != nullptr;
}

std::vector<float> Audio::Record(Seconds duration) {
    const auto& device = World::Get<Audio>().device_;
    return device ? device->Render(duration, RecordingRate) : std::vector<float>();
}

void Audio::Run(Phase phase) {
    if (phase != Phase::Late) return;

    std::erase_if(playing_, [](const auto& source) { return !source || !source->IsPlaying(); });
    for (const auto& source : playing_) source->Advance(Time::Delta(Clock::Real));
    if (!device_) return;

    std::optional<Pose> listener;
    // Listeners stand in the order they were enabled, so disabling the last hands hearing back to
    // the one before.
    if (!listeners_.empty()) listener = listeners_.back()->GetObject().GetPose();
    for (const auto& source : playing_) source->Sound(*device_, listener);
    device_->CollectFinished();
}

void Audio::Track(AudioSource& source) {
    // One source can begin several sounds; listed twice, it would advance twice a frame.
    if (std::ranges::find(playing_, Ref(source)) == playing_.end()) playing_.emplace_back(source);
}

}  // namespace velmora
