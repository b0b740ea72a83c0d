/*
 * Sets up programs, uniforms and GL state for lit meshes and outlines, whose triangles the caller
 * then draws, and paints the sky itself. Begin keeps pointers to the view, light and shadow map,
 * so it has to come first and they must outlive the pass. UseSurface picks a shader variant from
 * quality, lamps in reach and material, builds it on first use, and gives it the light once per
 * pass but the material for each batch. PaintSky tests depth without writing it, so it belongs
 * after the opaque surfaces.
 */
#include "engine/render/surface_painter.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/mesh_shaders.h"
#include "engine/render/screen.h"

namespace velmora {
namespace {

// Gives both the length of the array from Packed and the LAMPS define, which have to agree.
constexpr std::size_t MostLamps = 4;
constexpr int PictureUnit = 0;
constexpr int ShadowUnit = 1;
constexpr float OutlineReferenceHeight = 720;

// Squaring stands in for the sRGB curve, so 0.5 becomes 0.25. Alpha is dropped.
Vec3 Linear(Color color) { return Vec3(color.r, color.g, color.b) * Vec3(color.r, color.g, color.b); }
Vec3 Sunlight(const Lighting& lighting) { return Linear(lighting.sunColor) * lighting.sunIntensity; }

/// In the form of the shader's `lamps`.
std::array<Vec4, 3 * MostLamps> Packed(std::span<const Lamp> lamps) {
    constexpr float FullyLitShareOfCone = 0.7f;
    std::array<Vec4, 3 * MostLamps> packed;
    auto next = packed.begin();
    // ChooseLamps has cut the list to MostLamps, which keeps these writes inside the array.
    for (const Lamp& lamp : lamps) {
        const float halfAngle = glm::radians(lamp.spotAngle.value_or(0)) / 2;
        // The cone is kept as cosines. For 60 degrees the outer one is cos 30 = 0.866 and the
        // inner cos 21 = 0.934, a scale of about 14.8. Without an angle, -2 and -1 lie at or below
        // every cosine, so no direction falls outside. An angle of 0 makes both equal, hence the
        // floor under the division.
        const float outer = lamp.spotAngle ? std::cos(halfAngle) : -2;
        const float inner = lamp.spotAngle ? std::cos(halfAngle * FullyLitShareOfCone) : -1;
        *next++ = {lamp.position, 1 / (lamp.range * lamp.range)};
        *next++ = {Linear(lamp.color) * lamp.intensity, outer};
        *next++ = {lamp.direction, 1 / std::max(inner - outer, 1e-5f)};
    }
    return packed;
}

}  // namespace

SurfacePainter::SurfacePainter()
    : outlineProgram_(std::string(shaders::Placement) + shaders::OutlineVertex, shaders::OutlineFragment),
      skyProgram_(gl::FullScreenVertexShader, shaders::SkyFragment) {}

void SurfacePainter::Begin(const View& view, const Lighting& lighting, std::span<const Lamp> lamps,
                           ShadowMap* shadows) {
    view_ = &view;
    lighting_ = &lighting;
    shadows_ = shadows;
    lit_.clear();
    // Reads view_ to cull and sort, so it has to follow the assignments above.
    ChooseLamps(lamps);
}

void SurfacePainter::UseSurface(MeshBatcher::Batch batch, Triangles triangles) {
    // The first draw speaks for the whole batch: the batch must not be empty, and its draws must
    // share this material.
    const Material& material = *batch.front()->material;
    const int softTaps = Screen::QualityLevel() == Screen::HighestQuality ? 4 : 1;
    const Variant variant{shadows_ ? softTaps : 0, IsLamplit(batch), material.texture || material.progress > 0};

    gl::Program& program = ProgramFor(variant);
    program.Use();
    // Uniforms stay in a program until they are set again, so the light is sent only when a
    // program is first used after Begin.
    if (std::ranges::find(lit_, &program) == lit_.end()) SetLight(program);
    if (shadows_) shadows_->Apply(program, ShadowUnit);
    SetMaterial(program, material);
    if (variant.decorated) SetDecoration(program, *batch.front());

    const bool solid = triangles == Triangles::Opaque;
    program.Set("solid", float(solid));
    // Transparent triangles leave the depth alone, so that one drawn early does not hide another
    // drawn later behind it.
    gl::SetState(solid ? gl::Blend::Off : gl::Blend::Premultiplied, solid ? gl::Depth::TestAndWrite : gl::Depth::Test,
                 gl::Cull::Back);
}

void SurfacePainter::UseOutline(const Outline& outline) {
    outlineProgram_.Use();
    outlineProgram_.Set("viewProjection", view_->viewProjection);
    outlineProgram_.Set("size", Vec2(view_->size));
    // The width is given for a picture 720 pixels high: 3 becomes 6 at a height of 1440.
    outlineProgram_.Set("width", outline.width * float(view_->size.y) / OutlineReferenceHeight);
    outlineProgram_.Set("color", gl::ToVec4(outline.color));
    // With front faces culled only the far side of the shell is drawn, so the outline shows around
    // the mesh and not over it.
    gl::SetState(gl::Blend::Off, gl::Depth::TestAndWrite, gl::Cull::Front);
}

void SurfacePainter::PaintSky() {
    skyProgram_.Use();
    // Moving by the eye's position cancels the translation in the view, so the inverse turns clip
    // points into directions from the eye rather than places in the world.
    skyProgram_.Set("toDirection", glm::inverse(view_->viewProjection * Compose(view_->eye.position, {})));
    skyProgram_.Set("zenith", Linear(lighting_->zenith));
    skyProgram_.Set("horizon", Linear(lighting_->horizon));
    skyProgram_.Set("toSun", -Normalized(lighting_->sunDirection));
    skyProgram_.Set("sunlight", Sunlight(*lighting_));
    gl::SetState(gl::Blend::Off, gl::Depth::Test);
    gl::DrawFullScreen();
}

void SurfacePainter::ChooseLamps(std::span<const Lamp> lamps) {
    lamps_.clear();
    std::ranges::copy_if(lamps, std::back_inserter(lamps_), [this](const Lamp& lamp) {
        // A range of 0 would also divide by zero in Packed. The box around the lamp's reach is
        // larger than its sphere, so a lamp just out of sight may stay.
        return lamp.intensity > 0 && lamp.range > 0 &&
               view_->MaySee({lamp.position - lamp.range, lamp.position + lamp.range});
    });
    std::ranges::sort(lamps_, {},
                      [this](const Lamp& lamp) { return glm::distance(lamp.position, view_->eye.position); });
    // The nearest to the eye come first, so the cut drops the farthest: of six lamps in view, four
    // remain.
    lamps_.resize(std::min(lamps_.size(), MostLamps));
}

bool SurfacePainter::IsLamplit(MeshBatcher::Batch batch) const {
    return std::ranges::any_of(lamps_, [&](const Lamp& lamp) {
        return std::ranges::any_of(batch, [&](const MeshDraw* draw) {
            // This is the lamp's own position when it is inside the box, at distance 0. A lamp at
            // x = 5 beside a box ending at x = 2 needs a range above 3. One draw in reach gives
            // the whole batch the lamp variant.
            const Vec3 nearest = glm::clamp(lamp.position, draw->bounds.min, draw->bounds.max);
            return glm::distance(nearest, lamp.position) < lamp.range;
        });
    });
}

gl::Program& SurfacePainter::ProgramFor(const Variant& variant) {
    // Map entries stay where they are as others are added, so the returned references and the
    // pointers in lit_ remain valid. Taps of 0, 1 or 4 and two switches make at most 12 programs.
    if (const auto found = surfacePrograms_.find(variant); found != surfacePrograms_.end()) return found->second;

    std::string defines =
        fmt::format("#define SHADOW_TAPS {}\n#define SHADOW_TEXEL {}\n", variant.shadowTaps, 1.0 / ShadowMap::Size);
    if (variant.lamps) defines += fmt::format("#define LAMPS {}\n", MostLamps);
    if (variant.decorated) defines += "#define DECORATED\n";
    return surfacePrograms_
        .try_emplace(variant, defines + shaders::Placement + shaders::SurfaceVertex, defines + shaders::SurfaceFragment)
        .first->second;
}

void SurfacePainter::SetLight(gl::Program& program) {
    lit_.push_back(&program);
    const Vec3 above = Linear(lighting_->ambientAbove);
    const Vec3 below = Linear(lighting_->ambientBelow);
    program.Set("viewProjection", view_->viewProjection);
    program.Set("eye", view_->eye.position);
    program.Set("toSun", -Normalized(lighting_->sunDirection));
    program.Set("sunlight", Sunlight(*lighting_));
    // Stored as a middle and a rise, so that a factor from -1 to 1 runs from below to above: 0.6
    // and 0.2 become 0.4 and 0.2.
    program.Set("ambientMiddle", (above + below) / 2.f);
    program.Set("ambientRise", (above - below) / 2.f);
    program.Set("haze", Vec4(Linear(lighting_->horizon), lighting_->hazeDistance * lighting_->hazeDistance));
    program.Set("lamps", Packed(lamps_));
}

void SurfacePainter::SetMaterial(gl::Program& program, const Material& material) {
    const auto& tints = material.tints;
    const float smoothness = Clamp01(material.smoothness);
    program.Set("color", gl::ToVec4(material.color));
    program.Set("tints", Mat4(gl::ToVec4(tints[0]), gl::ToVec4(tints[1]), gl::ToVec4(tints[2]), gl::ToVec4(tints[3])));
    program.Set("glow", material.glow);
    program.Set("emission", Linear(material.emission));
    // A smoothness of 0.5 gives a gloss of 0.4 and a sharpness of 19.
    program.Set("glossAndSharpness", Vec2(1.6f * smoothness * smoothness, 4 + 60 * smoothness * smoothness));
    program.Set("rim",
                Vec4(Linear(material.rimColor) * material.rimColor.a, std::max(material.rimPower * 0.6f, 0.01f)));
}

void SurfacePainter::SetDecoration(gl::Program& program, const MeshDraw& draw) {
    const Material& material = *draw.material;
    const Vec2 farCorner = material.textureOffset + material.textureScale;
    const auto within = [](Vec2 uv) { return glm::clamp(uv, 0.f, 1.f) == uv; };
    const Bounds& bounds = draw.mesh->LocalBounds();

    (material.texture ? *material.texture : white_).Bind(PictureUnit);
    program.Set("picture", PictureUnit);
    program.Set("textureScaleAndOffset", Vec4(material.textureScale, material.textureOffset));
    // The texture itself clamps at its edges, so the shader has to be told when to wrap. An offset
    // of 0 with a scale of 1 stays within; a scale of 2 puts the far corner at 2 and repeats.
    program.Set("repeats", float(!within(material.textureOffset) || !within(farCorner)));
    // The floor keeps the width above zero for a mesh that is flat in x.
    program.Set("leftAndWidth", Vec2(bounds.min.x, std::max(bounds.Size().x, 1e-6f)));
    // Samples at the very edge lie a little outside the mesh, so the two ends reach beyond it.
    const float covered = material.progress <= 0 ? -1e6f : material.progress >= 1 ? 1e6f : material.progress;
    // The covered share travels in the alpha slot, in place of the colour's own alpha.
    program.Set("progress", gl::ToVec4(material.progressColor.WithAlpha(covered)));
}

}  // namespace velmora
