#pragma once

#include <map>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/world.h"

namespace velmora {

/// The baked sounds of content/sounds/, by key. A sound's samples are freed when nobody holds it any more.
/// Once the library has been used, Assets also serves an AudioResource by its key and an AudioClip by its name.
class SoundLibrary final : public System {
public:
    SoundLibrary();

    static bool Has(std::string_view key);
    /// Throws AssetException when there is no such sound.
    static AudioResourcePtr Get(std::string_view key);
    /// The first take by the key alone, the others by their names: "fx/stamp#2". Throws AssetException.
    static AudioClipPtr Clip(std::string_view name);
    /// In alphabetical order.
    static std::vector<std::string> Keys(std::string_view prefix = "");

private:
    struct Take {
        std::string file;
        AudioClip::Format format;
        std::weak_ptr<AudioClip> clip;
    };
    struct Entry {
        std::vector<Take> takes;
        bool loops = false;
    };

    AudioResourcePtr FindResource(std::string_view key);
    AudioClipPtr FindClip(std::string_view name);

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace velmora
