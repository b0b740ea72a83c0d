#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "foundation/tween/rx_tween.h"

// The small components that the touch screens are put together from. Each works alone.
namespace velmora::mobile {

/// Lifts a panel above the soft keyboard while its text field is being edited.
class KeyboardSafePanel final : public Component {
public:
    /// Unset, the rectangle of this object.
    Ref<ui::Rect> panelToShift;
    /// Hidden while the keyboard is up.
    std::vector<Ref<Object>> objectsToHide;
    Ref<ui::TextField> inputField;
    float extraPadding = 20;
    /// For authoring away from a phone; the game always asks the device.
    float debugKeyboardHeight = 0;
    float moveSpeed = 10;
    /// Gives the scale and bounds the lift. Unset, the nearest canvas above.
    Ref<ui::Canvas> rootCanvas;

    /// In pixels.
    static int GetKeyboardHeight();

private:
    void OnCreated() override;
    void Update() override;
    void Run(Task<> routine);
    Task<> Lift();
    Task<> Lower();
    Task<> GlideTo(Vec2 target);
    void SetEditing(bool editing);

    Vec2 basePos_;
    Disposable moveRoutine_;
    bool inputSelected_ = false;
};

/// Keeps a heading clear of what the soft keyboard lifts: while the keyboard is up, the heading glides to the top of
/// its screen, and it comes back when the keyboard goes.
class KeyboardClearHeading final : public Component {
public:
    /// Unset, the rectangle of this object.
    Ref<ui::Rect> headingToShift;
    /// From the screen's top edge to the heading's, in canvas units.
    float topMargin = 40;
    float moveSpeed = 10;

private:
    void OnCreated() override;
    void Update() override;

    Ref<ui::Canvas> rootCanvas_;
    Vec2 basePos_;
    bool raised_ = false;
    Vec2 target_;
};

/// Places screen elements on a circle or an arc. Angles are in degrees, anticlockwise from the right.
class RadialLayout final : public Component {
public:
    std::vector<Ref<ui::Rect>> items;
    /// Unset, this object.
    Ref<Object> center;
    float radius = 150;
    float startAngle = 90;
    float sweep = 360;
    /// From the start angle on at the least spacing, rather than spread over the sweep.
    bool packContiguously = true;
    float minAngularSpacing = 0;
    bool enforceMinSpacing = true;
    bool expandSweepIfNeeded = true;
    bool clockwise = false;
    /// The first and the last item stand on the arc's ends, rather than in the middle of equal sectors.
    bool lockToArcEnds = true;
    bool includeInactive = false;
    /// An item that cannot be seen or used takes no slot.
    bool compactByVisibility = true;
    bool reparentToCenter = true;
    bool normalizeAnchors = true;
    bool rotateItems = false;
    float rotationOffset = 0;

    void Apply();

private:
    struct Slots {
        float spacing = 0;
        /// How far into its slot an item stands.
        float inset = 0;
    };

    void Start() override { Apply(); }
    bool IsEligible(Object& item) const;
    Slots Divide(int count) const;
    void Place(ui::Rect& item, float angle);
};

/// Gives the grid on its object the rows and the square cells that fill its rectangle best.
class ResponsiveGrid final : public Component {
public:
    float minSpacing = 10;

    void AdjustGrid();

private:
    void OnEnabled() override { AdjustGrid(); }
    /// By now the canvas has a size to share out.
    void Start() override { AdjustGrid(); }
};

struct TabElements {
    Ref<ui::Button> button;
    Ref<Object> tabContainer;
};

/// Shows at most one of its panels. The open tab's button closes it.
class TabGroup final : public Component {
public:
    std::vector<TabElements> tabElements;

    void ToggleTab(Object& tabContainer);
    void HideAllTabs();

private:
    void OnCreated() override { HideAllTabs(); }
    void Start() override;
};

/// Keeps a thing in the world at one place of the screen.
class FixedToScreenNormalized final : public Component {
public:
    Ref<Camera> camera;
    float x = 0.5f;
    float y = 0.5f;
    float distance = 5;

private:
    void LateUpdate() override;
};

/// Shows its elements one at a time, in turn.
class RotatingDisplay final : public Component {
public:
    std::vector<Ref<Object>> elements;
    Seconds swapTime = 3s;

private:
    void Start() override;
    void ShowOnly(std::size_t index);
};

/// Scales a button at each click, and leaves it so.
class PressButtonAnimation final : public Component {
public:
    Vec3 initialScale{1};
    Vec3 finalScale{0.9f};
    foundation::Easing animationCurve = foundation::easing::InOutCubic;
    Seconds animationDuration = 200ms;
    Ref<ui::Button> button;

    void PlayAnimation();

private:
    void Start() override;

    CompositeDisposable animation_;
};

class CloseButton final : public Component {
public:
    Ref<Object> container;
    Ref<ui::Button> button;

private:
    void Start() override;
};

}  // namespace velmora::mobile
