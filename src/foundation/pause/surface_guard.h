#pragma once

#include "engine/reactive/subject.h"

namespace velmora::foundation {

/// Whether visual updates may reach the scene: in a pause the render surface may be gone.
class SurfaceGuard {
public:
    /// The current state, then each change.
    static Observable<bool> ValidStream();
    /// At once when the surface is valid, else as soon as it is. For a one-shot update, which SurfaceSafe would lose.
    static Observable<Unit> WhenValid();
    /// Closes the gate at once, or opens it a frame later.
    static void OnPauseChanged(bool paused, Owner& host);
};

stream::Source HoldWhileInvalid(stream::Source source, Observable<bool> surfaceValid, stream::Boxer box);

/// Holds values back while the surface is invalid, and delivers the latest when it is valid again. Completion and
/// errors pass at once and drop what is held.
template <class T>
Observable<T> SurfaceSafe(const Observable<T>& source, Observable<bool> surfaceValid = SurfaceGuard::ValidStream()) {
    return Observable<T>(HoldWhileInvalid(source.Source(), std::move(surfaceValid), stream::Copy<T>));
}

}  // namespace velmora::foundation
