#pragma once

#include "engine/core/random.h"

namespace velmora::waves {

inline bool RandomWithChance(int percentage) { return Random::Range(0, 100) < percentage; }

}  // namespace velmora::waves
