#pragma once

#include <string>

#include "engine/render/box.h"
#include "engine/scene/component.h"

namespace velmora::ui {

/// Points of a rectangle, as fractions of it from its bottom left.
constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

/// As a width or a height: as much as the content needs, or as the row or column around it gives.
constexpr float Fit = 0;

/// Where an object lies on its canvas, in canvas units with Y up. An object without one covers its parent.
///
/// The object's own local position, rotation and scale apply on top, about the pivot, so they are free for
/// animation, also inside a row or column.
class Rect final : public Component {
public:
    /// The object's rectangle, added if it has none.
    static Rect& Of(Object& object);

    /// The part of the parent that the rectangle is tied to: one point, or a span that it stretches over.
    Vec2 anchorMin = Center;
    Vec2 anchorMax = Center;
    Vec2 pivot = Center;
    /// From the anchor to the pivot.
    Vec2 position{0};
    /// Along a stretched axis this is added to the span.
    Vec2 size{Fit};
    /// Bounds of a size that is left to fit.
    Vec2 minSize{0};
    Vec2 maxSize{1e6f};
    /// Its share of the room that is left over in a row or column.
    float grow = 0;
    /// Keeps to its anchors inside a row, column or grid.
    bool floating = false;

    /// These lay the canvas out anew. They read as zero for an object that is not shown on a canvas.
    Vec2 LaidOutSize();
    /// In pixels from the screen's bottom left.
    Box ScreenBox();
    /// On a world canvas.
    Vec3 WorldCenter();
};

/// Lets the component that was just made place its object in the same line.
template <class Self, class Base = Component>
class Placeable : public Base {
public:
    Rect& GetRect() { return Rect::Of(this->GetObject()); }

    /// Pins this point of the object to the same point of its parent, also inside a row or column.
    Self& At(Vec2 point, float x = 0, float y = 0) {
        Rect& rect = GetRect();
        rect.anchorMin = rect.anchorMax = rect.pivot = point;
        rect.position = {x, y};
        rect.floating = true;
        return AsSelf();
    }

    /// Stretches over a part of the parent, given by two of its points, less a margin.
    Self& Over(Vec2 from, Vec2 to, float margin = 0) {
        Rect& rect = GetRect();
        rect.anchorMin = glm::min(from, to);
        rect.anchorMax = glm::max(from, to);
        for (const int axis : {0, 1}) {
            const bool stretched = from[axis] != to[axis];
            rect.pivot[axis] = stretched ? 0.5f : from[axis];
            rect.position[axis] = margin * (1 - 2 * rect.pivot[axis]);
            if (stretched) rect.size[axis] = -2 * margin;
        }
        rect.floating = true;
        return AsSelf();
    }

    Self& Filling(float margin = 0) { return Over(BottomLeft, TopRight, margin); }
    Self& Sized(float width, float height) { return Wide(width).Tall(height); }
    Self& Wide(float width) { return Set(GetRect().size.x, width); }
    Self& Tall(float height) { return Set(GetRect().size.y, height); }
    Self& AtLeast(float width, float height) { return Set(GetRect().minSize, Vec2(width, height)); }
    Self& AtMost(float width, float height = 1e6f) { return Set(GetRect().maxSize, Vec2(width, height)); }
    Self& Growing(float share = 1) { return Set(GetRect().grow, share); }

    Self& Named(std::string name) {
        this->GetObject().SetName(std::move(name));
        return AsSelf();
    }

    Self& Hidden() {
        this->GetObject().SetActive(false);
        return AsSelf();
    }

protected:
    Self& AsSelf() { return static_cast<Self&>(*this); }

    template <class T>
    Self& Set(T& field, T value) {
        field = std::move(value);
        return AsSelf();
    }
};

}  // namespace velmora::ui
