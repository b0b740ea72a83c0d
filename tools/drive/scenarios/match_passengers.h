#pragma once

#include <map>

#include "drive/driver.h"
#include "engine/reactive/disposable.h"
#include "engine/render/image.h"

namespace velmora::drive {

/// What this player sees of the passengers at the other gates: each one arrives, reaches the desk and leaves, and
/// what he says there is heard here.
class OthersPassengers {
public:
    /// Looks at them every frame from now on, whatever this player is busy with.
    void Follow();
    void Watch();
    /// Once a round is over: waits a little for the last of them to leave.
    void Expect(Driver& driver);

private:
    struct Seen {
        bool arrived = false;
        bool atDesk = false;
        bool left = false;
    };

    std::map<std::uint32_t, Seen> passengers_;
    bool heard_ = false;
    /// The first seen at another gate's desk, as he stood there.
    std::optional<Image> atDesk_;
    float closest_ = 1000;
    CompositeDisposable following_;
};

}  // namespace velmora::drive
