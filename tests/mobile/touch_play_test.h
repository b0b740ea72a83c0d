/*
 * Fixture for tests that play with a finger: it places the player rig at a booth, starts a wave,
 * and turns gestures into input events and stepped frames. The gestures share the finger's last
 * position, so a drag is a Press, any number of DragTo calls and then a Lift, while Tap and Click
 * stand alone. OnScreen and FindButton give the positions to touch.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/interface.h"
#include "foundation/layers.h"
#include "scenes/booth/layout.h"
#include "scenes/player/player_rig.h"
#include "support/game_test.h"
#include "waves/api/waves_provider.h"

namespace velmora::mobile {

namespace layout = scenes::layout;
namespace tags = foundation::tags;
using Layer = foundation::LayerConstants;

/// The real player rig at the start of a wave, played by touches alone.
class TouchPlayTest : public GameTest {
protected:
    // The rig is a member and already exists here. It gets one frame before the wave is announced,
    // and the four seconds let the opening of the wave pass before a test begins.
    TouchPlayTest() {
        Step();
        StartWave();
        Advance(4s);
    }

    static void StartWave(waves::WaveType type = waves::WaveType::BaseGameplay) {
        const waves::WaveData wave{.waveNumber = 1, .waveType = type};
        // Set before the event goes out, so a listener that asks the service for the current wave
        // finds the one being announced.
        waves::WavesProvider::GetWaveService()->SetCurrentWave(wave);
        waves::WavesProvider::OnSpawnNewWaveEvent().OnNext({wave});
    }
    static int CurrentNode() { return MobileProvider::GetCurrentCameraNode().Value(); }

    /// A small floating cube that a hand can take.
    static GrabInteractable& Grabbable(Vec3 position, std::string_view tag) {
        auto& object = Object::Create(std::string(tag)).SetPosition(position).AddTag(std::string(tag));
        object.Add<BoxCollider>(Vec3(0.1f));
        object.Add<RigidBody>().SetKinematic(true);
        return object.Add<GrabInteractable>();
    }

    Vec2 OnScreen(Vec3 point) const { return rig.camera.WorldToScreenPoint(point); }
    Vec2 OnScreen(const Component& component) const { return OnScreen(component.GetObject().Position()); }

    static std::optional<Vec2> FindButton(std::string_view name) {
        // The first match wins. Without a match the result is empty, and Click's value() then
        // throws, which fails the test at the missing button.
        for (const ui::Tappable& tappable : ui::Interface::Get().Tappables()) {
            if (tappable.name == name) return tappable.position;
        }
        return {};
    }

    /// Each gesture ends with a wait that outlasts the hands' throttle, unless told otherwise.
    void Tap(Vec2 position, Seconds wait = 600ms) {
        Input::Get().Tap(position);
        Step(2);
        Advance(wait);
    }
    void Click(std::string_view button, Seconds wait = 600ms) { Tap(FindButton(button).value(), wait); }
    void Press(Vec2 position) {
        Input::Get().FingerDown(0, finger_ = position);
        Step();
    }
    void DragTo(Vec2 target, Seconds duration, Seconds frameTime = FrameTime) {
        // finger_ takes the target at once, while start keeps the old position for the
        // interpolation. 80 ms at a frame time of 20 ms gives 4 frames, at a quarter, a half,
        // three quarters and the whole of the way. A duration under half a frame gives none: no
        // move is sent, yet a following Lift reports the target.
        const Vec2 start = std::exchange(finger_, target);
        const int frames = int(std::round(duration / frameTime));
        for (int frame = 1; frame <= frames; ++frame) {
            Input::Get().FingerMoved(0, Lerp(start, target, float(frame) / frames));
            world.Step(frameTime);
        }
    }
    void Lift(Seconds wait = 600ms) {
        Input::Get().FingerUp(0, finger_);
        Step();
        Advance(wait);
    }

    /// Away from the origin, as a seat in a match is.
    static constexpr Vec3 Booth = layout::SeatOrigins[1];
    scenes::PlayerRig rig = scenes::AddPlayerRig(Scenes::Active(), Booth);

private:
    Vec2 finger_;
};

}  // namespace velmora::mobile
