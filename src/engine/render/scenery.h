#pragma once

#include <vector>

#include "engine/render/draw_hook.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/posed_mesh.h"

namespace velmora {

/// One mesh as it stands in this frame.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    /// When set, its points replace the mesh's own, and the matrix does nothing.
    PosedMesh* posed = nullptr;
    Mat4 matrix;
    Bounds bounds;
    std::optional<Outline> outline;
    /// Drawn from one rising count each time the shape or the place changes.
    std::uint64_t stamp = 0;
    int layer = 0;
    bool mirrored = false;
    bool castsShadow = true;
};

/// A point or spot light as it stands in this frame.
struct Lamp {
    Vec3 position;
    Vec3 direction;
    Color color;
    float intensity;
    float range;
    std::optional<float> spotAngle;
};

/// All that there is to draw, with no more reference to objects. It is good until the world next changes.
struct Scenery {
    std::vector<MeshDraw> meshes;
    std::vector<Lamp> lamps;
    std::vector<IWorldDrawing*> drawings;
    Lighting lighting;
};

enum class Background {
    Sky,
    Color,
    /// Keeps the picture of the cameras before it, and draws over all of it.
    None,
};

/// How one camera wants the scenery painted.
struct Shot {
    View view;
    Background background = Background::Sky;
    Color backgroundColor;
    /// Replaces the scenery's light, lamps and shadows.
    std::optional<Lighting> lighting;
};

}  // namespace velmora
