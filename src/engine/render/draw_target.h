#pragma once

#include <optional>

#include "engine/render/gl.h"

namespace velmora {

enum class Smoothing {
    Off,
    /// Four samples a pixel: the best, and nearly free on a graphics card, but it triples a software rasteriser's work.
    Samples,
    /// Finds the steps in the opaque picture and blends them away. What is blended afterwards, text above all, stays
    /// sharp.
    Filter,
};

/// The colour and depth that cameras draw in.
class DrawTarget {
public:
    DrawTarget();

    /// Makes it the target in use. It keeps its picture unless the size or the smoothing changes.
    void Bind(glm::ivec2 size, Smoothing smoothing);
    /// Clears the depth and the stencil. With no colour, what follows is drawn over the picture so far.
    void BeginOpaque(std::optional<Color> background);
    void EndOpaque();

    void CopyTo(unsigned framebuffer);
    unsigned Framebuffer() { return framebuffer_.Id(); }
    glm::ivec2 Size() const { return size_; }

private:
    void Allocate();

    glm::ivec2 size_;
    Smoothing smoothing_ = Smoothing::Off;
    gl::Handle framebuffer_{gl::Kind::Framebuffer};
    gl::Handle color_{gl::Kind::Renderbuffer};
    gl::Handle depth_{gl::Kind::Renderbuffer};

    /// What the filter reads. It shares the depth.
    gl::Handle roughFramebuffer_{gl::Kind::Framebuffer};
    gl::Handle roughColor_{gl::Kind::Texture};
    gl::Program filter_;
    bool drawsOver_ = false;
};

}  // namespace velmora
