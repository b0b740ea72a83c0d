/*
 * Keeps the state of the controls, announces changes and moves the visible parts to match. The
 * `Interface` is a friend of the controls and reaches their private input methods, while the
 * setters are open to game code. Setters store the new value before they notify, and stay quiet
 * when nothing changed. `Update` and `LateUpdate` then carry the state over to rects, groups and
 * labels, in real time so that a paused game still responds.
 */
#include "engine/ui/controls.h"

#include <bit>

#include "engine/core/text.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace velmora::ui {
namespace {

constexpr Seconds FeedbackTime = 80ms;
constexpr Seconds BlinkPeriod = 1s;
/// The part of a flicked list's speed that is left after a second.
constexpr float GlideLeftPerSecond = 0.02f;

}  // namespace

void Control::Click() {
    if (!interactable) return;
    if (audible) Interface::Get().controlClicked_.OnNext();
    // The control acts before its subscribers hear of it, so a listener on a toggle's click
    // already sees the new state.
    Clicked();
    clicked_.OnNext();
}

float Control::Ease(float value, float target) {
    // A full change takes the whole feedback time: a frame of 16 ms moves the value by 0.2, so 0
    // reaches 1 in five frames.
    return MoveTowards(value, target, Time::Delta(Clock::Real) / FeedbackTime);
}

void Control::Update() {
    // The condition becomes a target of 0 or 1, so a control that stops being interactable fades
    // out even under the mouse.
    hoverAmount_ = Ease(hoverAmount_, hovered_ && interactable);
    pressAmount_ = Ease(pressAmount_, pressed_);
}

void Control::OnDisabled() {
    pressed_ = hovered_ = false;
    // Cleared at once rather than eased, so the control does not come back half lit when enabled
    // again.
    hoverAmount_ = pressAmount_ = 0;
}

void Control::SetPressed(bool pressed) {
    // `exchange` returns the old state, so a repeated call sends no second event.
    if (std::exchange(pressed_, pressed) == pressed) return;
    // At once, or a quick tap would never be seen.
    if (pressed) pressAmount_ = 1;
    (pressed ? down_ : up_).OnNext();
}

void Control::SetHovered(bool hovered) {
    if (std::exchange(hovered_, hovered) == hovered) return;
    // Only the sound depends on these flags; the enter and exit events are sent regardless.
    if (hovered && interactable && showsFeedback) Interface::Get().controlHovered_.OnNext();
    (hovered ? entered_ : exited_).OnNext();
}

void Toggle::SetOn(bool on) {
    if (std::exchange(on_, on) != on) changed_.OnNext(on);
}

void Toggle::Update() {
    // The base class must still run, or the hover and press amounts would stand still.
    Control::Update();
    Show(Ease(shown_, on_));
}

void Toggle::Show(float amount) {
    shown_ = amount;
    if (onMark) onMark->opacity = amount;
    // The pivot moves with the anchors, which keeps the knob inside its parent: left edges meet at
    // 0 and right edges at 1.
    if (knob) knob->anchorMin.x = knob->anchorMax.x = knob->pivot.x = amount;
}

void Slider::SetValue(float value) {
    // Clamped before the comparison, so dragging on past an end sends nothing more.
    value = glm::clamp(value, minValue, maxValue);
    if (std::exchange(value_, value) != value) changed_.OnNext(value);
}

void Slider::LateUpdate() {
    // Read afresh each frame, so a change to either bound moves the bar and knob too.
    const float fraction = InverseLerp(minValue, maxValue, value_);
    if (bar) bar->anchorMax.x = fraction;
    if (knob) knob->anchorMin.x = knob->anchorMax.x = fraction;
}

std::string TextField::GetText() const { return text::Encode(characters_); }

void TextField::SetText(std::string_view typed) {
    // Setting the same text again leaves the caret where it is.
    if (typed != GetText()) Replace(0, characters_.size(), text::Decode(typed));
}

bool TextField::IsSelected() const {
    const Interface* interface = World::Find<Interface>();
    return interface && interface->SelectedField().Get() == this;
}

void TextField::Select() {
    caret_ = characters_.size();
    blinkSeconds_ = 0;
    Interface::Get().Select(this);
}

void TextField::Deselect() {
    // Without the test, a field being disabled would end the editing of another one.
    if (IsSelected()) Interface::Get().Select(nullptr);
}

void TextField::OnDisabled() {
    Control::OnDisabled();
    Deselect();
}

void TextField::LateUpdate() {
    const bool selected = IsSelected();
    blinkSeconds_ = std::fmod(blinkSeconds_ + Time::DeltaSeconds(Clock::Real), BlinkPeriod.count());
    if (label) {
        label->SetText(GetText());
        // The caret shows in the first half of each period. Edits and keys set the clock back to
        // 0, so it stays visible during typing.
        label->caret = selected && blinkSeconds_ < BlinkPeriod.count() / 2 ? std::optional(caret_) : std::nullopt;
    }
    if (placeholder) placeholder->SetEnabled(characters_.empty());
    if (focusMark) focusMark->SetActive(selected);
}

void TextField::Type(std::string_view typed) {
    std::u32string characters = text::Decode(typed);
    // Drops control characters, among them tabs and line breaks, so pasted text stays on one line.
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == 0x7F; });
    Replace(caret_, 0, characters);
}

void TextField::Press(EditKey key) {
    blinkSeconds_ = 0;
    switch (key) {
        case EditKey::Backspace:
            if (caret_ > 0) Replace(caret_ - 1, 1, {});
            break;
        // At the end of the text this erases nothing, and `Replace` then sends no change.
        case EditKey::Delete: Replace(caret_, 1, {}); break;
        case EditKey::Left: caret_ -= caret_ > 0; break;
        case EditKey::Right: caret_ += caret_ < characters_.size(); break;
        case EditKey::Home: caret_ = 0; break;
        case EditKey::End: caret_ = characters_.size(); break;
        case EditKey::Escape: Deselect(); break;
        case EditKey::Enter:
            // Editing ends before the event, so a subscriber that selects the field again is not
            // undone.
            Deselect();
            submitted_.OnNext(GetText());
            break;
    }
}

// All edits pass through here. `from` must not lie beyond the end of the text, or `erase` throws.
void TextField::Replace(std::size_t from, std::size_t count, std::u32string_view characters) {
    const std::u32string before = characters_;
    characters_.erase(from, count);
    if (maxCharacters > 0) {
        // Counted as a person counts them, so an accent that joins its letter or a flag's second half still fits.
        const auto fits = [&](std::size_t taken) {
            // Counts the whole edited text, because new characters may join with those beside
            // them.
            std::u32string edited = characters_;
            return text::PerceivedLength(text::Encode(edited.insert(from, characters.substr(0, taken)))) <=
                   maxCharacters;
        };
        // The most of what is typed that fits, found in few counts even for a long paste.
        std::size_t taken = 0;
        // Tries halving steps from a power of two above the length. If 3 of 5 characters fit, it
        // tries 8, which is too long, then 4, which fails, then takes 2 and 1. This relies on a
        // shorter piece fitting whenever a longer one does.
        for (std::size_t step = std::bit_ceil(characters.size() + 1); step > 0; step /= 2) {
            if (taken + step <= characters.size() && fits(taken + step)) taken += step;
        }
        characters = characters.substr(0, taken);
    }
    characters_.insert(from, characters);
    // `characters` has been cut to what fits, so the caret lands behind what was really inserted.
    caret_ = from + characters.size();
    blinkSeconds_ = 0;
    if (characters_ != before) changed_.OnNext(GetText());
}

void ScrollView::Update() {
    if (dragged_) return;
    const float seconds = Time::DeltaSeconds(Clock::Real);
    ScrollBy(speed_ * seconds);
    // The power makes the glide the same at any frame rate: after half a second about 14% of the
    // speed is left, whether in one step or thirty.
    speed_ *= std::pow(GlideLeftPerSecond, seconds);
}

}  // namespace velmora::ui
