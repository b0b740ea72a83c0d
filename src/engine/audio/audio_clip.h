#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"

namespace velmora {

class AudioBuffer;

/// One recording. Its length is known from the start; its samples are read only when something needs them.
class AudioClip {
public:
    struct Format {
        int frames = 0;
        int rate = 0;
        int channels = 1;
    };

    /// The file is a 16-bit WAV that ends with its samples.
    AudioClip(std::string name, Format format, std::filesystem::path file);
    /// Of one channel, from memory.
    AudioClip(std::string name, int rate, std::vector<std::int16_t> samples);

    const std::string& Name() const { return name_; }
    const Format& GetFormat() const { return format_; }
    Seconds Length() const { return Seconds(float(format_.frames) / float(format_.rate)); }

    /// The first channel at a moment, from -1 to 1; 0 outside the clip.
    float SampleAt(Moment moment);

    bool IsLoaded() const { return !samples_.empty() || buffer_; }
    /// Reads the samples ahead of the first play. A file that cannot be read is silence, with a warning.
    void LoadData();
    /// What is playing plays on, and the next play reads the file again.
    void UnloadData();

private:
    friend class AudioDevice;

    void ReadSamples();
    void DropSamples();
    /// Keeps a sample a millisecond of the first channel, and no more, for whoever only looks at the clip.
    void ReadGlimpses();

    std::string name_;
    Format format_;
    std::filesystem::path file_;
    std::vector<std::int16_t> samples_;
    std::vector<std::int16_t> glimpses_;
    int glimpseStride_ = 1;
    /// The sound device's copy.
    std::shared_ptr<AudioBuffer> buffer_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A sound as the game names it: one clip, or several takes of which each play draws one.
struct AudioResource {
    std::string name;
    std::vector<AudioClipPtr> takes;
    /// It was made to be played in a loop.
    bool loops = false;
};

using AudioResourcePtr = std::shared_ptr<AudioResource>;

}  // namespace velmora
