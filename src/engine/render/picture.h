#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace velmora {

class Object;

struct PictureOptions {
    int width = 256;
    int height = 256;
    /// The way the viewer is turned, in the subject's space. The default looks at its front (+Z), from a little above
    /// and aside; `Euler(0, 180, 0)` looks it in the face.
    Quat viewer = Euler(20, 205, 0);
    /// What to fit into the picture, in the subject's space. Unset, it is all of the subject.
    std::optional<Bounds> frame;
    /// The share of the picture left empty on each side.
    float margin = 0.06f;
    Color background{0, 0, 0, 0};
};

/// A picture of an object's meshes and those of its active children, alone, in studio light and without perspective:
/// an icon or a portrait. The object itself may be inactive and stand anywhere. Blank when nothing can be drawn.
std::shared_ptr<Texture> RenderPicture(Object& subject, const PictureOptions& options = {});
std::shared_ptr<Texture> RenderPicture(const Mesh& subject, const PictureOptions& options = {},
                                       const Material& material = {});

}  // namespace velmora
