/*
 * Keeps the framebuffer that cameras draw in and, for the filter, a second one whose colour is a
 * texture. Bind comes first, since it allocates; opaque drawing goes between BeginOpaque and
 * EndOpaque, and blended drawing after them. With the filter, the opaque part lands in the rough
 * framebuffer and EndOpaque draws it smoothed into the main one. Both share one depth buffer, so
 * later drawing is still hidden by opaque meshes.
 */
#include "engine/render/draw_target.h"

#include <GLES3/gl3.h>

namespace velmora {
namespace {

/// Every OpenGL ES 3 has this many.
constexpr int Samples = 4;

// A software rasteriser runs both sides of an `if`, but does leave a loop early, and fetches a texel at a quarter of
// the cost of filtering one. Hence the one loop and the many fetches.
constexpr const char* FilterShader = R"(
uniform sampler2D rough;
uniform vec2 lastPixel;
out vec4 result;

vec4 At(vec2 pixel) { return texelFetch(rough, ivec2(clamp(pixel, vec2(0.0), lastPixel)), 0); }
float Tone(vec4 color) { return dot(color, vec4(0.35, 0.5, 0.15, 0.5)); }
float ToneAt(vec2 pixel) { return Tone(At(pixel)); }
float Bend(float a, float middle, float b) { return abs(a + b - 2.0 * middle); }

void main() {
    const vec2 x = vec2(1, 0), y = vec2(0, 1);
    vec2 pixel = gl_FragCoord.xy;
    vec4 here = At(pixel), north = At(pixel + y), south = At(pixel - y), east = At(pixel + x), west = At(pixel - x);
    float m = Tone(here), n = Tone(north), s = Tone(south), e = Tone(east), w = Tone(west);
    float ne = ToneAt(pixel + x + y), nw = ToneAt(pixel - x + y), se = ToneAt(pixel + x - y), sw = ToneAt(pixel - x - y);
    float contrast = max(max(max(n, s), max(e, w)), m) - min(min(min(n, s), min(e, w)), m);

    // Which way the edge runs, and on which side of this pixel.
    bool level = Bend(nw, w, sw) + 2.0 * Bend(n, m, s) + Bend(ne, e, se) >=
                 Bend(nw, n, ne) + 2.0 * Bend(w, m, e) + Bend(sw, s, se);
    vec2 sides = level ? vec2(n, s) : vec2(e, w);
    bool first = abs(sides.x - m) >= abs(sides.y - m);
    vec4 beyond = level ? (first ? north : south) : (first ? east : west);
    vec2 along = level ? x : y;
    vec2 across = along.yx * (first ? 1.0 : -1.0);
    float other = first ? sides.x : sides.y;

    // Follows the edge both ways to the ends of this step.
    bool isEdge = contrast > 0.035;
    vec2 reach = vec2(0.0), change = vec2(0.0), searching = vec2(isEdge);
    for (float stride = 1.0; stride < 5.0 && searching != vec2(0.0); stride *= 1.2) {
        reach += searching * floor(stride);
        vec2 a = pixel + along * reach.x, b = pixel - along * reach.y;
        change = vec2(ToneAt(a) + ToneAt(a + across), ToneAt(b) + ToneAt(b + across)) - m - other;
        searching = step(abs(change), vec2(0.5 * abs(other - m)));
    }
    bool stepCutsHere = (reach.x < reach.y ? change.x : change.y) * (other - m) > 0.0;
    float cover = stepCutsHere ? 0.5 - (min(reach.x, reach.y) - 0.5) / max(reach.x + reach.y - 1.0, 1.0) : 0.0;

    // Specks and diagonals have no step to follow.
    float around = (2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0;
    float speck = smoothstep(0.0, 1.0, abs(around - m) / max(contrast, 0.001));
    result = mix(here, beyond, isEdge ? max(cover, speck * speck * 0.5) : 0.0);
})";

}  // namespace

DrawTarget::DrawTarget() : filter_(gl::FullScreenVertexShader, FilterShader) {}

void DrawTarget::Bind(glm::ivec2 size, Smoothing smoothing) {
    // After a change of context the handle no longer exists, so this also rebuilds the storage
    // there.
    if (!framebuffer_.Exists() || size != size_ || smoothing != smoothing_) {
        size_ = size;
        smoothing_ = smoothing;
        Allocate();
    }
    // Allocate can leave the rough framebuffer bound, so this has to follow it.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    glViewport(0, 0, size.x, size.y);
}

void DrawTarget::BeginOpaque(std::optional<Color> background) {
    // Read before the filter branch fills in a colour of its own.
    drawsOver_ = !background;
    if (smoothing_ == Smoothing::Filter) {
        glBindFramebuffer(GL_FRAMEBUFFER, roughFramebuffer_.Id());
        // With no background the rough picture starts transparent, so that EndOpaque can lay just
        // the drawn parts over the earlier picture.
        background = background.value_or(Color{0, 0, 0, 0});
    }
    // glClear obeys the depth mask, so depth writing must be on before the clear.
    gl::SetState(gl::Blend::Off, gl::Depth::TestAndWrite);
    // Premultiplied like all colours here: red 1 at alpha 0.5 clears to (0.5, 0, 0, 0.5).
    if (const auto& c = background) glClearColor(c->r * c->a, c->g * c->a, c->b * c->a, c->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (background ? GL_COLOR_BUFFER_BIT : 0));
}

void DrawTarget::EndOpaque() {
    // In the other modes the opaque meshes went straight into the main framebuffer.
    if (smoothing_ != Smoothing::Filter) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, roughColor_.Id());
    filter_.Use();
    // The shader clamps its fetches to this pixel, (1919, 1079) at 1920 by 1080, because
    // texelFetch ignores the wrap mode at the borders.
    filter_.Set("lastPixel", Vec2(size_ - 1));
    // Depth is neither tested nor written: the triangle covers everything, and the depth of the
    // opaque meshes must survive for the blended drawing.
    gl::SetState(drawsOver_ ? gl::Blend::Premultiplied : gl::Blend::Off, gl::Depth::Off);
    gl::DrawFullScreen();
}

void DrawTarget::CopyTo(unsigned framebuffer) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // With multisampling this blit also resolves the samples, for which OpenGL ES 3 demands equal
    // rectangles on both sides. Afterwards the two framebuffers stay bound, one for reading and
    // one for drawing.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void DrawTarget::Allocate() {
    const auto attach = [this](gl::Handle& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        // Zero samples gives plain storage. Both attachments get the same count, as a framebuffer
        // needs to be complete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, smoothing_ == Smoothing::Samples ? Samples : 0, format,
                                         size_.x, size_.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);

    // Storage from glTexStorage2D cannot be resized, so the texture is made anew. The other modes
    // just free it.
    roughFramebuffer_.Reset();
    roughColor_.Reset();
    if (smoothing_ != Smoothing::Filter) return;
    glBindTexture(GL_TEXTURE_2D, roughColor_.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size_.x, size_.y);
    gl::SetSampling(false);
    glBindFramebuffer(GL_FRAMEBUFFER, roughFramebuffer_.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, roughColor_.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_.Id());
}

}  // namespace velmora
