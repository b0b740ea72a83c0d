#pragma once

#include <optional>

#include "engine/render/view.h"

namespace velmora {

/// Something that paints itself in the world: after the opaque meshes, from far to near with all else that is
/// blended. Colours are written as sRGB, premultiplied by alpha. It puts itself on `RenderSystem::worldDrawings`.
class IWorldDrawing {
public:
    virtual ~IWorldDrawing() = default;

    /// The point whose distance sorts it; nothing when this view does not show it (ask `view.Shows(layer)`).
    virtual std::optional<Vec3> SortPoint(const View& view) = 0;
    virtual void DrawInWorld(const View& view) = 0;
};

/// Something that paints over the finished screen, with the depth test off. It puts itself on
/// `RenderSystem::screenDrawings`.
class IScreenDrawing {
public:
    virtual ~IScreenDrawing() = default;

    /// A higher one is painted later.
    virtual int ScreenOrder() const = 0;
    virtual void DrawOverScreen() = 0;
};

}  // namespace velmora
