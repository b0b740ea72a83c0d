/*
 * Indexes the text of every definition up front, but parses a clip or controller only when it is
 * first requested. Parsed results are cached and shared, so later requests for a key return the
 * same object. The free functions at the end all work on the one library that Shipped() holds.
 */
#include "engine/animation/animation_library.h"

#include <fmt/format.h>

#include "engine/core/error.h"

namespace velmora {

AnimationLibrary::AnimationLibrary(std::vector<OutlineLine> definitions) {
    for (const auto& text : definitions) {
        LineReader reader(text);
        const auto& kind = reader.Field();
        if (kind != "pose" && kind != "clip" && kind != "controller") reader.Fail("expected pose, clip or controller");
        // Kind and key together form the name, so a pose and a clip may share a key. For a
        // duplicate, try_emplace keeps the earlier text, whose place goes into the message.
        const auto [first, isNew] = definitions_.try_emplace({kind, reader.Word()}, text);
        if (!isNew) reader.Fail(fmt::format("the key is also at {}:{}", *first->second.file, first->second.number));
    }
}

AnimationLibrary& AnimationLibrary::Shipped() {
    // Read on the first call. If reading throws, the static stays unset and the next call tries
    // again.
    static AnimationLibrary library(ReadOutlines("animation", ".anim"));
    return library;
}

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(std::string_view key) {
    auto& clip = clips_[std::string(key)];
    // If reading throws, the empty slot remains and the next request reads again. References into
    // a std::map survive insertions, so reading may itself add entries.
    if (!clip) clip = std::make_shared<const AnimationClip>(ReadClip(Definition("clip", key), *this));
    return clip;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(std::string_view key) {
    auto& controller = controllers_[std::string(key)];
    if (!controller)
        controller = std::make_shared<const AnimatorController>(ReadController(Definition("controller", key), *this));
    return controller;
}

std::vector<std::string> AnimationLibrary::Keys(std::string_view kind, std::string_view prefix) const {
    std::vector<std::string> keys;
    // The map is sorted by kind, then key, which gives AnimationClipKeys its alphabetical order.
    for (const auto& [name, text] : definitions_) {
        if (name.first == kind && name.second.starts_with(prefix)) keys.push_back(name.second);
    }
    return keys;
}

const OutlineLine& AnimationLibrary::Referenced(std::string_view kind, LineReader& reader) const {
    try {
        return Definition(kind, reader.Word());
    } catch (const KeyNotFoundException& missing) {
        // Reports a missing key through the reader of the text that refers to it. Fail must not
        // return, since no value follows.
        reader.Fail(missing.what());
    }
}

const OutlineLine& AnimationLibrary::Definition(std::string_view kind, std::string_view key) const {
    const auto found = definitions_.find(Name(kind, key));
    if (found == definitions_.end()) throw KeyNotFoundException(fmt::format("There is no {} \"{}\"", kind, key));
    return found->second;
}

std::shared_ptr<const AnimationClip> LoadAnimationClip(std::string_view key) {
    return AnimationLibrary::Shipped().Clip(key);
}

std::vector<std::string> AnimationClipKeys(std::string_view prefix) {
    return AnimationLibrary::Shipped().Keys("clip", prefix);
}

std::shared_ptr<const AnimatorController> LoadAnimatorController(std::string_view key) {
    return AnimationLibrary::Shipped().Controller(key);
}

}  // namespace velmora
