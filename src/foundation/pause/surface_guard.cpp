/*
 * Keeps one flag in the World that says whether the surface may be updated, and a stream operator
 * that holds values back while its validity stream says false. OnPauseChanged writes the flag;
 * ValidStream, WhenValid and, by default, SurfaceSafe read it.
 */
#include "foundation/pause/surface_guard.h"

#include "engine/scene/world.h"

namespace velmora::foundation {
namespace {

struct Surface final : System {
    ReactiveProperty<bool> valid{true};
    Disposable revalidation;
};

}  // namespace

Observable<bool> SurfaceGuard::ValidStream() { return World::Get<Surface>().valid; }
Observable<Unit> SurfaceGuard::WhenValid() { return ValidStream().WhereTrue().Take(1).AsUnit(); }

void SurfaceGuard::OnPauseChanged(bool paused, Owner& host) {
    auto& surface = World::Get<Surface>();
    if (paused) {
        // Cancels a reopening still waiting for its frame; without this, a pause right after a
        // resume would be undone a frame later.
        surface.revalidation.Dispose();
        surface.valid.Set(false);
    } else if (surface.revalidation.IsDisposed()) {
        surface.revalidation = rx::NextFrame().Subscribe(host, [valid = surface.valid] { valid.Set(true); });
    }
}

stream::Source HoldWhileInvalid(stream::Source source, Observable<bool> surfaceValid, stream::Boxer box) {
    struct Gate {
        bool open = true;
        stream::Box held;
    };
    const auto valid = surfaceValid.StartWith(true).DistinctUntilChanged().Share();
    return stream::Create([=](const stream::SinkPtr& out) {
        // Each subscription has its own gate. While it is closed, values 1, 2 and 3 replace one
        // another in held, and reopening sends 3.
        const auto gate = std::make_shared<Gate>();
        const auto follow = [=](bool isValid) {
            gate->open = isValid;
            if (isValid && gate->held) out->Next(std::exchange(gate->held, nullptr).get());
        };
        // Validity is followed before the source is fed, so that a value sent on subscription
        // already meets the gate.
        valid.Subscribe(*out, follow, [out](const Error& error) { out->Fail(error); });
        stream::Feed(source, out, [=](const stream::SinkPtr&, stream::Value value) {
            if (gate->open) return out->Next(value);
            gate->held = box(value);
        });
    });
}

}  // namespace velmora::foundation
