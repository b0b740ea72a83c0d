/*
 * Holds the screen's size and quality level for the whole program and clamps both when they are
 * set.
 */
#include "engine/render/screen.h"

#include <algorithm>

namespace velmora {
namespace {

glm::ivec2 size{1280, 720};
int qualityLevel = Screen::HighestQuality;

}  // namespace

int Screen::Width() { return size.x; }
int Screen::Height() { return size.y; }
// A window shrunk to 0x0 gives 1x1, so dividing by the size stays possible.
void Screen::Resize(int width, int height) { size = {std::max(width, 1), std::max(height, 1)}; }

int Screen::QualityLevel() { return qualityLevel; }
void Screen::SetQualityLevel(int level) { qualityLevel = std::clamp(level, 0, HighestQuality); }

}  // namespace velmora
