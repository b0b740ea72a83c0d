/*
 * Turns contact with the button into a timed hold: the first press starts a repeating timer, each
 * tick adds a step and publishes the progress, and the hold ends by completing or by the last hand
 * leaving. Both endings pass through Stop, which clears the timer, the counted time and the shown
 * progress. After a completed hold nothing starts again until another press comes in.
 */
#include "items/buttons/press_and_hold_button.h"

#include "engine/render/renderer.h"

namespace velmora::items {
namespace {

constexpr Seconds ProgressUpdateInterval = 50ms;
constexpr std::string_view ProgressProperty = "_ConfirmationProgress";

}  // namespace

void PressAndHoldButton::Start() {
    progressHolder_ = GetObject().GetInChildren<Renderer>();
    button->OnSelectEntered().Subscribe(*this, [this](const Ref<Hand>& presser) { Press(presser); });
    button->OnSelectExited().Subscribe(*this, [this](const Ref<Hand>& presser) { Release(presser); });
}

void PressAndHoldButton::Press(const Ref<Hand>& presser) {
    if (std::ranges::find(activeInteractors_, presser) == activeInteractors_.end()) {
        activeInteractors_.push_back(presser);
    }
    // A second hand joins the running hold without restarting its time.
    if (!isHolding_) StartHold();
}

void PressAndHoldButton::Release(const Ref<Hand>& presser) {
    std::erase(activeInteractors_, presser);
    // A finger that was destroyed on the button presses it no more.
    std::erase(activeInteractors_, Ref<Hand>());
    if (activeInteractors_.empty() && isHolding_) Cancel();
}

void PressAndHoldButton::StartHold() {
    // A hold begins from nothing, and says so.
    Cancel();
    Log::Info("Hold start");
    isHolding_ = true;
    onHoldStart_.OnNext();
    holdTimer_ = rx::Interval(ProgressUpdateInterval).TakeWhile([this] { return isHolding_; }).Subscribe(*this, [this] {
        Tick();
    });
}

void PressAndHoldButton::Tick() {
    // A fixed step, whatever time really passed.
    currentHoldTime_ += ProgressUpdateInterval;
    // Full progress goes out before Complete, whose Stop publishes 0. With the default 1.5 s, the
    // tenth tick gives 0.5 / 1.5, a third.
    Publish(Clamp01(currentHoldTime_ / holdTime));
    if (currentHoldTime_ >= holdTime) Complete();
}

void PressAndHoldButton::Cancel() {
    Log::Info("Hold cancel");
    Stop();
}

void PressAndHoldButton::Complete() {
    // Stopped first, so that a handler of the completion finds the button idle.
    Stop();
    onHoldCompleted_.OnNext();
}

void PressAndHoldButton::Stop() {
    holdTimer_.Dispose();
    isHolding_ = false;
    currentHoldTime_ = {};
    Publish(0);
}

void PressAndHoldButton::Publish(float progress) {
    onHoldProgress_.OnNext(progress);
    if (progressHolder_) progressHolder_->OwnMaterial()->SetFloat(ProgressProperty, progress);
}

}  // namespace velmora::items
