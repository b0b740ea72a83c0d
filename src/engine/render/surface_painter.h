#pragma once

#include <map>

#include "engine/render/shadow_map.h"
#include "engine/render/texture.h"

namespace velmora {

/// Paints lit meshes, their outlines and the sky into the target in use. Each batch gets the cheapest program that
/// can shade it.
class SurfacePainter {
public:
    SurfacePainter();

    /// What follows is seen in this view and light. `shadows` may be null.
    void Begin(const View& view, const Lighting& lighting, std::span<const Lamp> lamps, ShadowMap* shadows);
    /// Sets the program and its values for the batch that is drawn next.
    void UseSurface(MeshBatcher::Batch batch, Triangles triangles);
    void UseOutline(const Outline& outline);
    /// Fills what nothing has been drawn on.
    void PaintSky();

private:
    struct Variant {
        int shadowTaps;
        bool lamps;
        /// With a texture or progress.
        bool decorated;

        auto operator<=>(const Variant&) const = default;
    };

    void ChooseLamps(std::span<const Lamp> lamps);
    bool IsLamplit(MeshBatcher::Batch batch) const;
    gl::Program& ProgramFor(const Variant& variant);
    void SetLight(gl::Program& program);
    void SetMaterial(gl::Program& program, const Material& material);
    void SetDecoration(gl::Program& program, const MeshDraw& draw);

    std::map<Variant, gl::Program> surfacePrograms_;
    gl::Program outlineProgram_;
    gl::Program skyProgram_;
    Texture white_{Image(1, 1, {})};

    const View* view_ = nullptr;
    const Lighting* lighting_ = nullptr;
    ShadowMap* shadows_ = nullptr;
    std::vector<Lamp> lamps_;
    /// The programs that have been told the light of this view.
    std::vector<const gl::Program*> lit_;
};

}  // namespace velmora
