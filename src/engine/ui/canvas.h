#pragma once

#include <optional>

#include "engine/render/draw_hook.h"
#include "engine/scene/component.h"

namespace velmora::ui {

/// The root of a piece of interface. Disabling it hides everything on it and leaves the objects active.
/// A canvas under another one stands on its own.
class Canvas final : public Component, public IWorldDrawing, public IScreenDrawing {
public:
    /// A screen canvas is never smaller than this; it grows along one axis to fill the screen.
    static constexpr Vec2 ReferenceSize{1280, 720};

    /// Covers the screen. Higher orders are drawn later and touched first.
    explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}
    /// Stands in the world, centred on its object and read by looking along the object's +Z.
    Canvas(Vec2 size, float unitsPerMetre) : worldSize_(size), unitsPerMetre_(unitsPerMetre) {}

    /// In the world, each step makes the canvas count as a little nearer, to settle which of two on a wall is on top.
    int sortOrder = 0;
    /// On for a panel that opens over others, under a finger that may still be tapping what opened it: a press
    /// that begins in its first moment on screen belongs to the tap before, and reaches none of its controls. So does
    /// one that follows such a press within as long: the finger has not stopped tapping.
    bool opensOver = false;

    /// Longer than the gap between the two taps of a quick double tap, shorter than it takes to read a panel.
    static constexpr Seconds OpeningMoment = 500ms;
    /// That first moment, for this panel.
    Seconds openingMoment = OpeningMoment;

    /// Whether a press that begins now may reach its controls.
    bool TakesPresses() const;

    bool IsInWorld() const { return unitsPerMetre_ > 0; }
    /// In canvas units.
    Vec2 Size() const;
    /// Pixels to the unit, on a screen canvas.
    float ScaleFactor() const;
    /// From canvas units, counted from the centre, on a world canvas.
    Mat4 ToWorld() const;
    /// Between canvas units and pixels. A world canvas is seen through the main camera; nothing when that is missing
    /// or the point is behind it.
    std::optional<Vec2> ToScreen(Vec2 point) const;
    std::optional<Vec2> FromScreen(Vec2 position) const;

    std::optional<Vec3> SortPoint(const View& view) override;

private:
    friend class Interface;

    /// A press has come too soon: the next one waits another moment.
    void HoldOffPresses();
    void DrawInWorld(const View& view) override;
    int ScreenOrder() const override { return sortOrder; }
    void DrawOverScreen() override;
    void Draw(const Mat4& toClip);
    void OnEnabled() override;
    void OnDisabled() override;

    Vec2 worldSize_{0};
    float unitsPerMetre_ = 0;
    /// Since when it has taken no press.
    Moment heldOffSince_{};
};

}  // namespace velmora::ui
