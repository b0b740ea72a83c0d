#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

namespace velmora::ui {

/// A control that a touch could reach now.
struct Tappable {
    Ref<Control> control;
    std::string name;
    /// The texts on it.
    std::string caption;
    /// Its centre, in pixels from the screen's bottom left.
    Vec2 position;
};

/// Hands touches and keys to the controls of the canvases. Screen positions are in pixels from the bottom
/// left. Screen canvases are touched first, then the nearest world canvas that the main camera sees.
class Interface final : public System {
public:
    static Interface& Get() { return World::Get<Interface>(); }

    /// Whether a touch here lands on a control, or on a blocking image of a screen canvas.
    bool IsOver(Vec2 position) { return Probe(position).has_value(); }
    /// Whether a press that begins here now is taken: not while a panel there is in its opening moment.
    bool TakesPress(Vec2 position);
    std::vector<Tappable> Tappables();
    /// Every text that is shown, on any canvas.
    std::vector<std::string> ShownTexts();

    /// Every click of an audible control, for the sound that goes with it.
    Observable<Unit> OnControlClicked() const { return controlClicked_; }
    /// Every time the pointer comes over a control that can be used.
    Observable<Unit> OnControlHovered() const { return controlHovered_; }

    Ref<TextField> SelectedField() const { return selected_; }
    /// Nothing ends the editing.
    void Select(Ref<TextField> field);

    // What the input system calls.

    void Hover(std::optional<Vec2> position);
    void Press(int finger, Vec2 position);
    void Drag(int finger, Vec2 position);
    void Release(int finger, Vec2 position);
    void Cancel(int finger);
    void Wheel(Vec2 position, float notches);
    void Type(std::string_view text);
    void PressKey(EditKey key);

private:
    friend class Canvas;
    friend class Control;

    struct Target {
        Ref<Canvas> canvas;
        Ref<Control> control;
        Ref<ScrollView> scrollView;
    };

    struct Finger {
        Target target;
        /// Where it went down, until it begins to scroll.
        Vec2 last;
    };

    /// Those that can be touched, from the back to the front.
    std::vector<Canvas*> CanvasesInSight() const;
    std::optional<Target> Probe(Vec2 position);
    void Scroll(Finger& finger, Vec2 position);

    std::vector<Ref<Canvas>> canvases_;
    std::map<int, Finger> fingers_;
    Ref<Control> hovered_;
    Ref<TextField> selected_;
    Subject<> controlClicked_, controlHovered_;
};

}  // namespace velmora::ui
