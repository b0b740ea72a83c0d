#pragma once

#include "engine/core/content.h"
#include "waves/api/character_theme.h"

namespace velmora::waves {

/// A file with "basedOn" takes from that theme every field and every list of parts that it does not state itself.
ThemePtr ReadTheme(const std::string& name, const ContentNode& file);

}  // namespace velmora::waves
