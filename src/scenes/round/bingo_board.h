#pragma once

#include "engine/scene/object.h"

namespace velmora {
class Camera;
}

namespace velmora::scenes {

/// The bingo card on its board by the luggage table. Taken with a tap, it scans what the camera looks at with its own
/// button: the passenger from the desk, or the table from the luggage camera.
Object& AddBingoBoard(Object& booth, Camera& eye);

}  // namespace velmora::scenes
