/*
 * Draws the depth of shadow casters as the sun sees them, in two layers. Casters that have long
 * been unchanged go into the still layer, which is kept between updates; the whole layer is a copy
 * of it with the moving casters drawn on top. Update must run before Apply, which hands the whole
 * layer and the matching matrix to a shader. Aim holds the sun's view steady, since any change to
 * it redraws the still layer.
 */
#include "engine/render/shadow_map.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/mesh_shaders.h"

namespace velmora {
namespace {

/// Casters come to rest together, once in this many frames, since each change redraws the whole still map.
constexpr int SettlingFrames = 30;

// In shadow radii.
constexpr float LeadOnViewer = 0.5f;
constexpr float DriftAllowed = 0.2f;
constexpr float HalfDepth = 3;

// Together they keep a surface from shadowing itself.
constexpr float NormalOffsetInTexels = 1.1f;
constexpr float SlopeBias = 0.5f;
constexpr float ConstantBias = 1;

}  // namespace

ShadowMap::ShadowMap() : program_(std::string(shaders::Placement) + shaders::DepthVertex, shaders::DepthFragment) {}

int ShadowMap::Update(const Scenery& scenery, const View& viewer, MeshBatcher& batcher) {
    const View sun = Aim(scenery.lighting, viewer);

    std::vector<const MeshDraw*> still, moving;
    std::vector<std::uint64_t> stamps;
    std::uint64_t newest = 0;
    for (const MeshDraw& draw : scenery.meshes) {
        newest = std::max(newest, draw.stamp);
        // Goes by the viewer's layers but not by what the viewer can see, as a caster out of sight
        // may throw its shadow into view.
        if (!draw.castsShadow || !viewer.Shows(draw.layer) || !sun.MaySee(draw.bounds)) continue;
        (draw.stamp <= stillUpTo_ ? still : moving).push_back(&draw);
        if (draw.stamp <= stillUpTo_) stamps.push_back(draw.stamp);
    }
    // The limit lags one round behind. If the newest stamp is 50 now, 50 becomes the limit 30
    // updates later, and a mesh that has moved meanwhile bears a higher stamp and stays among the
    // moving. The new limit takes effect at the next update, as this one is already sorted.
    if (updates_++ % SettlingFrames == 0) stillUpTo_ = std::exchange(nextStillUpTo_, newest);

    // Has to be asked before Framebuffer() creates the texture. A stamp belongs to one change of
    // one mesh, so equal lists mean the same casters in the same places.
    const bool stillIsStale =
        !still_.texture.Exists() || stamps != stillStamps_ || sun.viewProjection != sunProjection_;
    stillStamps_ = std::move(stamps);
    sunProjection_ = sun.viewProjection;

    // Both are fetched before the bindings below, because the first call for a layer binds the
    // framebuffer it makes.
    const GLuint stillFramebuffer = still_.Framebuffer();
    const GLuint wholeFramebuffer = whole_.Framebuffer();
    glViewport(0, 0, Size, Size);
    gl::SetState(gl::Blend::Off, gl::Depth::TestAndWrite, gl::Cull::Back);

    int triangles = 0;
    if (stillIsStale) {
        glBindFramebuffer(GL_FRAMEBUFFER, stillFramebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        triangles += Draw(still, batcher);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stillFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, wholeFramebuffer);
    // Also wipes out the moving casters of the last update. GL requires equal depth formats and
    // nearest filtering for such a copy.
    glBlitFramebuffer(0, 0, Size, Size, 0, 0, Size, Size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    return triangles + Draw(moving, batcher);
}

void ShadowMap::Apply(gl::Program& program, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, whole_.texture.Id());
    program.Set("shadowMap", unit);
    // Halving and adding a half takes clip space, -1 to 1, to the 0 to 1 of texture coordinates
    // and depth.
    program.Set("toShadowMap", Compose(Vec3(0.5f), {}, Vec3(0.5f)) * sunProjection_);
    program.Set("shadowNormalOffset", NormalOffsetInTexels * texelSize_);
}

View ShadowMap::Aim(const Lighting& lighting, const View& viewer) {
    const float radius = lighting.shadowRadius;
    const Vec3 ahead = viewer.eye.position + viewer.eye.rotation * axis::Forward * (LeadOnViewer * radius);
    // With a radius of 20 the centre lies 10 ahead of the viewer and stays put until that point is
    // more than 4 away from it, so small movements leave the still layer valid.
    if (!center_ || glm::distance(*center_, ahead) > DriftAllowed * radius) center_ = ahead;

    // Moving by whole texels keeps the edges of shadows from crawling.
    texelSize_ = 2 * radius / Size;
    const Quat rotation = LookRotation(lighting.sunDirection);
    // Rounding is done along the sun's own axes, where texels lie. With texels of 0.02, a
    // coordinate of 1.013 is 50.65 texels, becomes 51 and returns as 1.02.
    const Vec3 inTexels = glm::inverse(rotation) * lighting.shadowCenter.value_or(*center_) / texelSize_;
    const Pose eye{rotation * (glm::round(inTexels) * texelSize_), rotation};
    // The eye sits at the centre of the area, so the near plane is negative to take in casters
    // between it and the sun.
    return {eye, Orthographic(Vec2(radius), -HalfDepth * radius, HalfDepth * radius), {Size, Size}};
}

int ShadowMap::Draw(std::vector<const MeshDraw*>& casters, MeshBatcher& batcher) {
    program_.Use();
    program_.Set("viewProjection", sunProjection_);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, more so on surfaces that are steep to it. It is
    // switched off again below so that other drawing is not shifted.
    glPolygonOffset(SlopeBias, ConstantBias);
    int triangles = 0;
    for (const auto batch : MeshBatcher::Group(casters, false)) triangles += batcher.Draw(batch, Triangles::Opaque);
    glDisable(GL_POLYGON_OFFSET_FILL);
    return triangles;
}

unsigned ShadowMap::Layer::Framebuffer() {
    // Storage made by glTexStorage2D cannot be made anew for the same texture, so the setup below
    // runs once per layer.
    if (framebuffer.Exists()) return framebuffer.Id();

    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, Size, Size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    gl::SetSampling(false);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Id(), 0);
    return framebuffer.Id();
}

}  // namespace velmora
