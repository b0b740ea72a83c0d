#include "items/buttons/press_and_hold_button.h"

#include "engine/render/renderer.h"

namespace velmora::items {
namespace {

constexpr Seconds ProgressUpdateInterval = 50ms;

}  // namespace

void PressAndHoldButton::Start() {
    button->OnSelectEntered().Subscribe(*this, [this] {
        if (holdTimer_.IsDisposed()) StartHold();
    });
    button->OnLastSelectExited().Subscribe(*this, [this] {
        if (!holdTimer_.IsDisposed()) Cancel();
    });
}

void PressAndHoldButton::StartHold() {
    // A hold begins from nothing, and says so.
    Cancel();
    Log::Info("Hold start");
    holdTimer_ = rx::Interval(ProgressUpdateInterval).Subscribe(*this, [this] { Tick(); });
    onHoldStart_.OnNext();
}

void PressAndHoldButton::Tick() {
    currentHoldTime_ += ProgressUpdateInterval;
    Publish(Clamp01(currentHoldTime_ / holdTime));
    if (currentHoldTime_ < holdTime) return;
    Reset();
    onHoldCompleted_.OnNext();
}

void PressAndHoldButton::Cancel() {
    Log::Info("Hold cancel");
    Reset();
}

void PressAndHoldButton::Reset() {
    holdTimer_.Dispose();
    currentHoldTime_ = {};
    Publish(0);
}

void PressAndHoldButton::Publish(float progress) {
    onHoldProgress_.OnNext(progress);
    if (const auto face = GetObject().GetInChildren<Renderer>()) face->OwnMaterial()->progress = progress;
}

}  // namespace velmora::items
