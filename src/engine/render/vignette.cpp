/*
 * Eases an opening towards a goal and covers the screen around it. Begin and End only choose the
 * goal; Update moves the opening, and DrawOverScreen paints it while it is below 1.
 */
#include "engine/render/vignette.h"

#include <limits>

#include "engine/render/gl.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"

namespace velmora {
namespace {

constexpr const char* FragmentShader = R"(
in vec2 uv;
uniform vec2 toCorner;
uniform vec2 edges;
uniform vec4 color;
out vec4 result;
void main() {
    float cover = smoothstep(edges.x, edges.y, length((uv * 2.0 - 1.0) * toCorner));
    result = vec4(color.rgb, 1.0) * color.a * cover;
})";

}  // namespace

void Vignette::Begin(const VignetteParameters& parameters) {
    parameters_ = parameters;
    closing_ = true;
}

void Vignette::OnEnabled() { RenderSystem::Get().screenDrawings.Add(*this); }
void Vignette::OnDisabled() { RenderSystem::Get().screenDrawings.Remove(*this); }

void Vignette::Update() {
    const float goal = closing_ ? parameters_.apertureSize : 1;
    const Seconds ease = closing_ ? parameters_.easeIn : parameters_.easeOut;
    // With an aperture of 0.7, closing from 1 covers 0.3 in easeIn; from 0.9 the remaining 0.2
    // takes two thirds of that.
    const float travel = std::max(1 - parameters_.apertureSize, std::abs(goal - aperture_));
    // An ease of zero jumps to the goal instead of dividing by it.
    aperture_ = ease > 0s ? MoveTowards(aperture_, goal, travel * (Time::Delta(Clock::Real) / ease)) : goal;
}

int Vignette::ScreenOrder() const { return std::numeric_limits<int>::min(); }

void Vignette::DrawOverScreen() {
    if (aperture_ >= 1) return;
    VignetteParameters now = parameters_;
    now.apertureSize = aperture_;
    PaintVignette(now);
}

void PaintVignette(const VignetteParameters& parameters) {
    // GLSL leaves smoothstep undefined when its two edges are equal.
    constexpr float SharpestEdge = 0.001f;
    // The soft edge moves inside the aperture as it closes, so that a closed one leaves no spot in the middle.
    const float feathering = std::max(parameters.feathering, SharpestEdge);
    // From 0.5 up nothing shifts. At 0 with a feathering of 0.2 the edges are -0.2 and 0, so even
    // the middle is fully covered.
    const float clear = parameters.apertureSize - feathering * Clamp01(1 - 2 * parameters.apertureSize);

    static gl::Program program(gl::FullScreenVertexShader, FragmentShader);
    program.Use();
    // Makes the distance 1 at the corners and keeps the opening round: 1920 by 1080 gives (0.872,
    // 0.490).
    program.Set("toCorner", glm::normalize(Screen::Size()));
    program.Set("edges", Vec2(clear, clear + feathering));
    program.Set("color", gl::ToVec4(parameters.color));
    gl::SetState(gl::Blend::Premultiplied, gl::Depth::Off);
    gl::DrawFullScreen();
}

}  // namespace velmora
