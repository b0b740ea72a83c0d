#pragma once

namespace velmora::scenes {

/// Serves the object template and the picture of every item of the catalogue, and the suitcases and tools.
void RegisterItemTemplates();

}  // namespace velmora::scenes
