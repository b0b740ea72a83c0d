#pragma once

#include "engine/reactive/subject.h"

namespace velmora::passengers {

/// The tutorial keeps the wanted board out of sight until its lesson.
struct ToggleWantedPictures {
    bool enabled = false;
};

struct FaceIdentificationProvider {
    static Subject<ToggleWantedPictures> OnToggleWantedPictures();
};

}  // namespace velmora::passengers
