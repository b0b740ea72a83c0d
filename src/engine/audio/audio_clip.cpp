/*
 * Holds a clip's samples in up to three forms: whole in memory, thinned to glimpses, or as the
 * device's buffer. Whole samples are read from the file on demand and dropped once glimpses or a
 * buffer have been made from them. A clip made from memory has an empty path, which keeps its
 * samples from being dropped, as nothing could bring them back.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <fstream>

#include "engine/audio/audio_format.h"
#include "engine/core/log.h"

namespace velmora {

AudioClip::AudioClip(std::string name, Format format, std::filesystem::path file)
    : name_(std::move(name)), format_(format), file_(std::move(file)) {}

AudioClip::AudioClip(std::string name, int rate, std::vector<std::int16_t> samples)
    : name_(std::move(name)), format_{int(samples.size()), rate}, samples_(std::move(samples)) {}

float AudioClip::SampleAt(Moment moment) {
    const double frame = moment.count() * format_.rate;
    if (frame < 0 || frame >= format_.frames) return 0;
    if (!samples_.empty()) return ToAmplitude(samples_[std::size_t(frame) * format_.channels]);
    // A voice's mouth looks at every clip it says: whole samples of each would stay for the rest of the game.
    ReadGlimpses();
    const auto glimpse = std::size_t(frame) / std::size_t(glimpseStride_);
    return glimpse < glimpses_.size() ? ToAmplitude(glimpses_[glimpse]) : 0;
}

void AudioClip::ReadGlimpses() {
    constexpr int GlimpsesASecond = 1000;
    if (!glimpses_.empty()) return;
    ReadSamples();
    // At 48000 Hz the stride is 48, so frame 4800 is glimpse 100. A rate under 1000 would give 0,
    // which cannot divide.
    glimpseStride_ = std::max(1, format_.rate / GlimpsesASecond);
    const auto step = std::size_t(glimpseStride_) * std::size_t(format_.channels);
    for (std::size_t i = 0; i < samples_.size(); i += step) glimpses_.push_back(samples_[i]);
    DropSamples();
}

void AudioClip::LoadData() {
    if (!IsLoaded()) ReadSamples();
}

void AudioClip::UnloadData() {
    DropSamples();
    glimpses_ = std::vector<std::int16_t>();
    buffer_.reset();
}

void AudioClip::ReadSamples() {
    if (!samples_.empty()) return;
    // Zeros come first, so a file that does not open leaves silence.
    samples_.resize(std::size_t(format_.frames) * format_.channels);
    const auto bytes = std::streamsize(std::span(samples_).size_bytes());
    std::ifstream file(file_, std::ios::binary);
    // Counting back from the end skips the header without parsing it.
    if (!file.seekg(-bytes, std::ios::end).read(reinterpret_cast<char*>(samples_.data()), bytes)) {
        Log::Warning("The sound {} cannot be read from {}", name_, file_.string());
    }
}

void AudioClip::DropSamples() {
    if (!file_.empty()) samples_ = std::vector<std::int16_t>();
}

}  // namespace velmora
