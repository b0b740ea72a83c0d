#pragma once

namespace velmora::scenes {

/// Serves the object template and the picture of every item of the catalogue.
void RegisterItemTemplates();

}  // namespace velmora::scenes
