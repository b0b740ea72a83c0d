#pragma once

#include "engine/core/color.h"
#include "engine/render/effect.h"

namespace velmora {

/// A band that faces the camera, changing its width and colour from its start to its end.
class Ribbon : public Effect {
public:
    /// In metres.
    float startWidth = 0.02f;
    float endWidth = 0.02f;
    Color startColor;
    Color endColor;

    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Color color) { startColor = endColor = color; }

protected:
    struct Knot {
        /// In the world.
        Vec3 position;
        /// 0 at the start and 1 at the end.
        float along;
    };

private:
    virtual std::vector<Knot> Knots() const = 0;

    std::optional<Vec3> SortPoint(const View& view) override;
    void DrawInWorld(const View& view) override;
};

/// A line through points: a cable, an aim.
class LineRenderer final : public Ribbon {
public:
    std::vector<Vec3> points;
    /// Otherwise the points are in the object's space.
    bool inWorldSpace = true;

private:
    std::vector<Knot> Knots() const override;
};

/// Draws the way that its object has come, starting at the object. Disabling it wipes the trail.
class TrailRenderer final : public Ribbon {
public:
    TrailRenderer();

    /// How far back it reaches.
    Seconds time = 400ms;
    /// While it is off, the trail no longer grows, and what there is fades.
    bool emitting = true;

    void Clear() { marks_.clear(); }
    int PointCount() const { return int(marks_.size()); }

private:
    struct Mark {
        Vec3 position;
        Moment made;
    };

    void OnDisabled() override;
    void LateUpdate() override;
    std::vector<Knot> Knots() const override;

    /// Newest first.
    std::vector<Mark> marks_;
};

}  // namespace velmora
