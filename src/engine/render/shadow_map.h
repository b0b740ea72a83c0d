#pragma once

#include "engine/render/mesh_batcher.h"

namespace velmora {

/// The depth of the scene as the sun sees it. What has stood still for a while is kept in a second map, so that a
/// frame draws only what moves.
class ShadowMap {
public:
    static constexpr int Size = 2048;

    ShadowMap();

    /// Casts the shadows of what the viewer's layers hold. Returns the number of triangles drawn.
    int Update(const Scenery& scenery, const View& viewer, MeshBatcher& batcher);
    /// Binds the map to a texture unit and sets the uniforms that read it.
    void Apply(gl::Program& program, int unit);

private:
    struct Layer {
        gl::Handle texture{gl::Kind::Texture};
        gl::Handle framebuffer{gl::Kind::Framebuffer};

        unsigned Framebuffer();
    };

    View Aim(const Lighting& lighting, const View& viewer);
    int Draw(std::vector<const MeshDraw*>& casters, MeshBatcher& batcher);

    gl::Program program_;
    Layer still_;
    Layer whole_;

    std::optional<Vec3> center_;
    Mat4 sunProjection_;
    float texelSize_ = 0;

    /// The stamps of what `still_` holds.
    std::vector<std::uint64_t> stillStamps_;
    /// A caster whose stamp is no newer than this counts as still. It takes the value of the next every so often.
    std::uint64_t stillUpTo_ = 0;
    std::uint64_t nextStillUpTo_ = 0;
    int updates_ = 0;
};

}  // namespace velmora
