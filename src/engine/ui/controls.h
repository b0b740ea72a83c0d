#pragma once

#include <string>
#include <string_view>

#include "engine/reactive/subject.h"
#include "engine/ui/rect.h"

namespace velmora::ui {

class Text;

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// Something that answers touches on its object's rectangle. Everything under it lights up under the mouse and
/// sinks under the finger, also while the game is paused.
class Control : public Component {
public:
    /// One that is not is dulled, and swallows its touches.
    bool interactable = true;
    /// Off for one that should not be seen to react, such as a backdrop.
    bool showsFeedback = true;
    /// Off for one that plays a sound of its own.
    bool audible = true;

    /// Pressed and released over the control.
    Observable<Unit> OnClick() const { return clicked_; }
    Observable<Unit> OnDown() const { return down_; }
    /// After every press, wherever it ends.
    Observable<Unit> OnUp() const { return up_; }
    Observable<Unit> OnEnter() const { return entered_; }
    Observable<Unit> OnExit() const { return exited_; }

    bool IsPressed() const { return pressed_; }
    bool IsHovered() const { return hovered_; }
    /// Both ease from 0 to 1.
    float HoverAmount() const { return hoverAmount_; }
    float PressAmount() const { return pressAmount_; }

    /// Acts as a tap does.
    void Click();

protected:
    void Update() override;
    void OnDisabled() override;

    virtual void Clicked() {}
    /// The finger is down at these fractions of the rectangle.
    virtual void Held(Vec2 /*point*/) {}
    /// One that does not lets a scroll view around it take over a drag.
    virtual bool KeepsDrags() const { return false; }

    /// A step of this frame's real time towards the target.
    static float Ease(float value, float target);

private:
    friend class Interface;

    void SetPressed(bool pressed);
    void SetHovered(bool hovered);

    Subject<Unit> clicked_, down_, up_, entered_, exited_;
    bool pressed_ = false;
    bool hovered_ = false;
    float hoverAmount_ = 0;
    float pressAmount_ = 0;
};

class Button final : public Placeable<Button, Control> {};

/// A control that is on or off.
class Toggle final : public Placeable<Toggle, Control> {
public:
    /// Fades in when on.
    Ref<class Group> onMark;
    /// Slides from the left of its parent to the right.
    Ref<Rect> knob;

    bool IsOn() const { return on_; }
    void SetOn(bool on);
    void SetOnSilently(bool on) { on_ = on; }
    Observable<bool> OnChanged() const { return changed_; }

private:
    void OnEnabled() override { Show(on_); }
    void Update() override;
    void Clicked() override { SetOn(!on_); }
    void Show(float amount);

    Subject<bool> changed_;
    bool on_ = false;
    float shown_ = 0;
};

/// A value between two bounds, set by dragging sideways.
class Slider final : public Placeable<Slider, Control> {
public:
    float minValue = 0;
    float maxValue = 1;
    /// Spans its parent from the left up to the value.
    Ref<Rect> bar;
    Ref<Rect> knob;

    float Value() const { return value_; }
    void SetValue(float value);
    Observable<float> OnChanged() const { return changed_; }

private:
    void LateUpdate() override;
    void Held(Vec2 point) override { SetValue(Lerp(minValue, maxValue, point.x)); }
    bool KeepsDrags() const override { return true; }

    Subject<float> changed_;
    float value_ = 0;
};

/// One line of typed text. A tap selects it; a tap elsewhere, Enter or Escape ends the editing.
class TextField final : public Placeable<TextField, Control> {
public:
    Ref<Text> label;
    /// Shown while the field is empty.
    Ref<Text> placeholder;
    /// Shown while the field is selected.
    Ref<Object> focusMark;
    /// In characters as a person sees them (`text::PerceivedLength`); 0 for no limit.
    std::size_t maxCharacters = 64;

    std::string GetText() const;
    void SetText(std::string_view text);

    bool IsSelected() const;
    void Select();
    void Deselect();

    Observable<std::string> OnChanged() const { return changed_; }
    /// Enter was pressed.
    Observable<std::string> OnSubmitted() const { return submitted_; }
    Observable<Unit> OnSelected() const { return selected_; }
    Observable<Unit> OnDeselected() const { return deselected_; }

private:
    friend class Interface;

    void LateUpdate() override;
    void OnDisabled() override;
    void Clicked() override { Select(); }
    void Type(std::string_view text);
    void Press(EditKey key);
    void Replace(std::size_t from, std::size_t count, std::u32string_view characters);

    Subject<std::string> changed_, submitted_;
    Subject<Unit> selected_, deselected_;
    std::u32string characters_;
    std::size_t caret_ = 0;
    float blinkSeconds_ = 0;
};

/// Clips the layout on its object and lets it be dragged or wheeled: sideways for a row, else up and down.
class ScrollView final : public Placeable<ScrollView> {
public:
    /// From the start of the content, in canvas units.
    float offset = 0;

    /// How far it could scroll when it was last laid out.
    float Range() const { return range_; }
    void ScrollBy(float distance) { offset = glm::clamp(offset + distance, 0.f, range_); }

private:
    friend class Interface;
    friend class Sheet;

    void Update() override;

    float range_ = 0;
    float speed_ = 0;
    bool dragged_ = false;
};

}  // namespace velmora::ui
