#pragma once

#include <map>

#include "engine/animation/animator_controller.h"
#include "engine/core/outline.h"

namespace velmora {

/// A set of poses, clips and controllers, each read from its text when first asked for.
class AnimationLibrary {
public:
    explicit AnimationLibrary(std::vector<OutlineLine> definitions);

    /// The library of content/animation/.
    static AnimationLibrary& Shipped();

    std::shared_ptr<const AnimationClip> Clip(std::string_view key);
    std::shared_ptr<const AnimatorController> Controller(std::string_view key);

    /// The kind is "pose", "clip" or "controller".
    std::vector<std::string> Keys(std::string_view kind, std::string_view prefix = "") const;
    /// The text whose key is the reader's next word.
    const OutlineLine& Referenced(std::string_view kind, LineReader& reader) const;

private:
    using Name = std::pair<std::string, std::string>;

    const OutlineLine& Definition(std::string_view kind, std::string_view key) const;

    std::map<Name, OutlineLine> definitions_;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
};

AnimationClip ReadClip(const OutlineLine& text, const AnimationLibrary& library);
AnimatorController ReadController(const OutlineLine& text, AnimationLibrary& library);

}  // namespace velmora
