#pragma once

#include "engine/ui/rect.h"

namespace velmora::ui {

enum class Align { Start, Middle, End, Stretch };

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// Arranges the active children of its object, left to right and top to bottom.
class Layout final : public Placeable<Layout> {
public:
    enum class Kind { Row, Column, Grid };

    explicit Layout(Kind kind = Kind::Column, float gap = 0)
        : kind(kind), spacing(gap), across(kind == Kind::Column ? Align::Stretch : Align::Middle) {}

    Kind kind;
    Vec2 spacing;
    Padding padding;
    /// Where the children gather when there is room left. `Stretch` spreads them out.
    Align along = Align::Middle;
    /// `Stretch` centres a child that has a size of its own.
    Align across;

    Vec2 cellSize{100};
    /// A grid has this many rows, or else this many columns, or else as many columns as fit.
    int rows = 0;
    int columns = 0;

    Layout& Gap(float gap) { return Set(spacing, Vec2(gap)); }
    Layout& Padded(float all) { return Padded(all, all); }
    Layout& Padded(float sides, float ends) { return Set(padding, Padding{sides, sides, ends, ends}); }
    Layout& Along(Align align) { return Set(along, align); }
    Layout& Across(Align align) { return Set(across, align); }
};

/// Fades or locks everything under its object.
class Group final : public Placeable<Group> {
public:
    float opacity = 1;
    bool interactable = true;
    /// When false, touches pass through.
    bool blocksTouches = true;
    bool ignoresParentGroups = false;
    /// Hides what lies outside the object's rectangle.
    bool clips = false;
};

}  // namespace velmora::ui
