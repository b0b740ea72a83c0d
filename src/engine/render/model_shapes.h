#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace velmora::recipe {

/// One of the plain solids that models are made of, in its own space.
struct Shape {
    enum class Form { Box, Ball, Cylinder, Capsule, Ring, Lathe, Extrusion, Tube, Panel, Disc };

    Form form = Form::Box;
    Vec3 size{0};
    /// A lathe's profile, an extrusion's outline or a tube's path.
    std::vector<Vec3> points;
    std::optional<float> bevel;
    /// The diameter at the top or at the last point.
    std::optional<float> tip;
    /// From 0, a ball, to 1, nearly a box.
    float boxiness = 0;
    float arc = 360;
    std::optional<int> sides;
    bool isSmooth = false;
    bool hasFlatEnds = false;
    bool isFaceted = false;
    /// Planes, as normal and distance, beyond which the shape is cut away.
    std::vector<Vec4> cuts;
};

struct Surface {
    struct Point {
        Vec3 position;
        Vec3 normal;
        Vec2 uv{0};
    };
    using Triangle = std::array<std::uint32_t, 3>;

    std::vector<Point> points;
    std::vector<Triangle> triangles;
};

/// Curves get as many triangles as their size calls for when shown at the magnification.
Surface Triangulate(const Shape& shape, float magnification);

}  // namespace velmora::recipe
