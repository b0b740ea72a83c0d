/*
 * Turns queued events into the touches of a frame and replays them to the interface. In the input
 * phase BeginFrame ages last frame's touches, then takes events from the front of the queue until
 * one has to wait; in the interface phase FeedInterface passes on the result. An event that waits
 * holds back those behind it, which keeps them in order. touches_ and fingers_ are parallel, so an
 * entry must enter and leave both together.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/ui/interface.h"

namespace velmora {
namespace {

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled; }

}  // namespace

bool Input::WantsText() const { return bool(ui::Interface::Get().SelectedField()); }

void Input::Tap(Vec2 position) {
    FingerDown(0, position);
    FingerUp(0, position);
}

void Input::Run(Phase phase) {
    if (phase == Phase::Input) BeginFrame();
    if (phase == Phase::Interface) FeedInterface();
}

void Input::BeginFrame() {
    // Runs backwards, so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = touches_.size(); i-- > 0;) {
        if (IsOver(touches_[i])) {
            touches_.erase(touches_.begin() + i);
            fingers_.erase(fingers_.begin() + i);
        } else {
            touches_[i].phase = TouchPhase::Stationary;
            touches_[i].delta = {};
        }
    }
    while (!waiting_.empty() && Take(waiting_.front())) waiting_.pop_front();
    if (!touches_.empty()) touched_.OnNext();
}

bool Input::Take(const Event& event) {
    if (const auto* finger = std::get_if<FingerEvent>(&event)) return Take(*finger);

    if (std::holds_alternative<Cancellation>(event)) {
        // A touch that began in this frame has to be seen as Began first, so the cancellation
        // waits for the next one.
        if (std::ranges::count(touches_, TouchPhase::Began, &Touch::phase) > 0) return false;
        for (Touch& touch : touches_)
            if (!IsOver(touch)) touch.phase = TouchPhase::Cancelled;
    } else if (std::holds_alternative<Departure>(event)) {
        mouse_.reset();
    } else {
        forInterface_.push_back(event);
    }
    return true;
}

bool Input::Take(const FingerEvent& event) {
    const auto known = std::ranges::find(fingers_, event.finger);
    if (known != fingers_.end()) {
        Touch& touch = touches_[known - fingers_.begin()];
        const bool endsAMove = touch.phase == TouchPhase::Moved && event.phase == TouchPhase::Ended;
        // A touch shows one phase a frame. A press, a move to another place and a release queued
        // together therefore take three frames: Began, Moved, Ended.
        if (touch.phase == TouchPhase::Began || IsOver(touch) || endsAMove) return false;
        if (event.phase == TouchPhase::Began) {
            // Its release never arrived.
            touch.phase = TouchPhase::Cancelled;
            // The new press stays queued. By the next frame the cancelled touch has been removed,
            // and the press gets an id of its own.
            return false;
        }
        if (event.phase == TouchPhase::Ended || event.position != touch.position) touch.phase = event.phase;
        // Moves within one frame add up: 3 pixels and then 4 give a delta of 7.
        touch.delta += event.position - std::exchange(touch.position, event.position);
    } else if (event.phase == TouchPhase::Began) {
        touches_.push_back({++lastId_, TouchPhase::Began, event.position});
        fingers_.push_back(event.finger);
    }
    // Mouse moves with no button down get here too: they make no touch, but set where to hover.
    mouse_ = event.finger == Mouse ? std::optional(event.position) : std::nullopt;
    return true;
}

void Input::FeedInterface() {
    ui::Interface& interface = ui::Interface::Get();
    const bool fingerIsDown = !touches_.empty() && !IsOver(touches_.front());
    interface.Hover(fingerIsDown ? touches_.front().position : mouse_);

    for (const Touch& touch : touches_) {
        switch (touch.phase) {
            case TouchPhase::Began: interface.Press(touch.id, touch.position); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: interface.Drag(touch.id, touch.position); break;
            case TouchPhase::Ended: interface.Release(touch.id, touch.position); break;
            case TouchPhase::Cancelled: interface.Cancel(touch.id); break;
        }
    }
    for (const Event& event : std::exchange(forInterface_, {})) {
        if (const auto* text = std::get_if<std::string>(&event)) interface.Type(*text);
        if (const auto* key = std::get_if<ui::EditKey>(&event)) interface.PressKey(*key);
        // Without a known mouse position a wheel turn is dropped.
        if (const auto* turn = std::get_if<WheelTurn>(&event); turn && mouse_) interface.Wheel(*mouse_, turn->notches);
    }
}

}  // namespace velmora
