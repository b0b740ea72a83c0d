#pragma once

#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/controls.h"

namespace velmora {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger in this frame. Positions are in pixels from the screen's bottom left.
struct Touch {
    /// Fresh for each press.
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// Since the previous frame.
    Vec2 delta;
};

/// The player's fingers and keys. Whatever is injected shows from the next frame on, in order; a press and its
/// release never fall in one frame.
class Input final : public System {
public:
    /// The finger that the mouse is while its button is down. A touch screen numbers its own from 0.
    static constexpr std::int64_t Mouse = -1;

    static Input& Get() { return World::Get<Input>(); }

    /// The oldest first.
    const std::vector<Touch>& Touches() const { return touches_; }
    /// Once in each frame that has touches, before the interface acts on them: a touch that is about to close a
    /// popup is still over it.
    Observable<Unit> OnTouches() const { return touched_; }
    /// Whether a text field is waiting for typed text.
    bool WantsText() const;

    // What the window's events, or a test, put in.

    void FingerDown(std::int64_t finger, Vec2 position) { Inject(FingerEvent{finger, TouchPhase::Began, position}); }
    /// For the mouse, also while its button is up.
    void FingerMoved(std::int64_t finger, Vec2 position) { Inject(FingerEvent{finger, TouchPhase::Moved, position}); }
    void FingerUp(std::int64_t finger, Vec2 position) { Inject(FingerEvent{finger, TouchPhase::Ended, position}); }
    /// Takes two frames.
    void Tap(Vec2 position);
    /// Ends every touch without a click.
    void CancelTouches() { Inject(Cancellation()); }
    void MouseLeft() { Inject(Departure()); }
    /// Positive is away from the player.
    void Wheel(float notches) { Inject(WheelTurn{notches}); }
    void Type(std::string text) { Inject(std::move(text)); }
    void PressKey(ui::EditKey key) { Inject(key); }

private:
    struct FingerEvent {
        std::int64_t finger;
        TouchPhase phase;
        Vec2 position;
    };
    struct Cancellation {};
    struct Departure {};
    struct WheelTurn {
        float notches;
    };
    using Event = std::variant<FingerEvent, Cancellation, Departure, WheelTurn, std::string, ui::EditKey>;

    void Inject(Event event) { waiting_.push_back(std::move(event)); }
    void Run(Phase phase) override;
    void BeginFrame();
    /// False when the event has to wait for the next frame.
    bool Take(const Event& event);
    bool Take(const FingerEvent& event);
    void FeedInterface();

    std::deque<Event> waiting_;
    std::vector<Touch> touches_;
    /// The device's finger behind each touch.
    std::vector<std::int64_t> fingers_;
    /// This frame's wheel turns, text and keys.
    std::vector<Event> forInterface_;
    std::optional<Vec2> mouse_;
    Subject<> touched_;
    int lastId_ = 0;
};

}  // namespace velmora
